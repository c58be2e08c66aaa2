! 10^6 whole records read as text, one in ten a comment line starting with '*'.
program record_read
  implicit none
  character(len=200) :: line
  integer :: u, ios
  integer(8) :: c0, c1, rate, comments, data, characters
  call system_clock(c0, rate)
  open(newunit=u, file='record_read.dat', status='old', action='read')
  comments = 0
  data = 0
  characters = 0
  do
    read(u, '(A)', iostat=ios) line
    if (ios /= 0) exit
    if (line(1:1) == '*') then
      comments = comments + 1
    else
      data = data + 1
      characters = characters + len_trim(line)
    end if
  end do
  close(u)
  call system_clock(c1)
  write(*, '(F0.3,A,I0,A,I0,A,I0)') real(c1 - c0, 8) / real(rate, 8), ' comments ', comments, &
      ' data ', data, ' characters ', characters
end program
