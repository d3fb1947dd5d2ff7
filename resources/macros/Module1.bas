Sub Volver()
    Sheets("Principal").Select
    Range("A1").Select
End Sub
