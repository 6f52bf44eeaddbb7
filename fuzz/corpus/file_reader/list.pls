[playlist]
File1=C:\a.mp3
Title1=A
File2=C:\Title\b.mp3
NumberOfEntries=2
Version=2
