! 10^6 lines of 8 DOUBLE values read list-directed, one read a line.
program list_read
  implicit none
  real(8) :: x(8), total
  integer :: u, ios, k
  integer(8) :: c0, c1, rate, lines
  call system_clock(c0, rate)
  open(newunit=u, file='list_read.dat', status='old', action='read')
  total = 0
  lines = 0
  do
    read(u, *, iostat=ios) x
    if (ios /= 0) exit
    do k = 1, 8
      total = total + x(k)
    end do
    lines = lines + 1
  end do
  close(u)
  call system_clock(c1)
  write(*, '(F0.3,A,I0,A,ES23.16)') real(c1 - c0, 8) / real(rate, 8), ' lines ', lines, &
      ' sum ', total
end program
