program oracle
  implicit none
  character(len=10) :: version = '4.0-02'
  character(len=11) :: reldate = 'DD-MMM-YYYY'
  character(len=10) :: rdate = 'YYYY.MM.DD'
  character(len=8) :: rtime = 'HH:MM:SS'
  open(10, file='title_banner.txt', status='replace')
  write(10,'(/,/,5X,''*********************************************'',/,5X,''***                                       ***'',/,5X,''***              Q U E L T A              ***'',/,5X,''***                                       ***'',/,5X,''***   Analysis of Vererul Cross Sections  ***'',/,5X,''***                                       ***'')')
  write(10,'(5X,''***   Version     : '',A,''            ***'',/,5X,''***   Date        : '',A,''           ***'',/,5X,''*********************************************'',/,/)') version, reldate
  write(10,'(2X,''Run date and time    : '',A,'' '',A,/)') rdate, rtime
  close(10)
  open(10, file='help_text.txt', status='replace')
  write(10,'(/)')
  write(10,'(2X,A)') 'Command line options:'
  write(10,'(2X,A)') ' '
  write(10,'(2X,A)') '-h              : help'
  write(10,'(2X,A)') '-v              : revision history'
  write(10,'(2X,A)') '-d              : input description'
  write(10,'(2X,A)') '-b              : batch mode - standard input file'
  write(10,'(2X,A)') '-b inputfile    : batch mode with specified input file'
  write(10,'(2X,A)') ''
  write(10,'(2X,A)') '------------------------------------------------------'
  write(10,'(/)')
  close(10)
  open(10, file='input_description.txt', status='replace')
  write(10,'(2X,A)') 'Input file description:'
  write(10,'(2X,A)') '-----------------------'
  write(10,'(2X,A)') 'See docs/input-reference.md of the program''s sources: the grammar'
  write(10,'(2X,A)') 'of every input file, with units and examples.'
  write(10,'(2X,A)') 'The output files are described in docs/outputs.md.'
  write(10,'(/)')
  close(10)
end program
