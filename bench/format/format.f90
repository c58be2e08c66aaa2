! 10^6 formatted records "(5X,A,G12.4,I8)" written to the file format.out: a name, a REAL
! over several decades (fixed and exponent forms) and a count. A number on the command
! line gives the number of records instead.
program format_write
  implicit none
  character(len=8), parameter :: names(4) = [character(len=8) :: 'ARMOUR', 'SHEATH', 'TAPE', 'CARCASS']
  real(4), parameter :: scales(7) = [1.0e-3, 1.0e-2, 1.0e-1, 1.0, 1.0e1, 1.0e2, 1.0e5]
  character(len=32) :: arg
  integer :: u, i, records
  real(4) :: x
  integer(8) :: c0, c1, rate, bytes
  records = 1000000
  if (command_argument_count() >= 1) then
    call get_command_argument(1, arg)
    read(arg, *) records
  end if
  call system_clock(c0, rate)
  open(newunit=u, file='format.out', status='replace', action='write')
  do i = 1, records
    x = real(mod(int(i, 8) * 7919_8, 100003_8), 4) * 1.0e-2 * scales(mod(i, 7) + 1)
    if (mod(i, 5) == 0) x = -x
    write(u, '(5X,A,G12.4,I8)') names(mod(i, 4) + 1), x, i
  end do
  close(u)
  call system_clock(c1)
  inquire(file='format.out', size=bytes)
  write(*, '(F0.3,A,I0)') real(c1 - c0, 8) / real(rate, 8), ' bytes ', bytes
end program
