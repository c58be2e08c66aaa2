! Independent reference of the shuffled congruential generator and the resampling draws,
! in default 4-byte INTEGER arithmetic (build with -fwrapv so that the overflow of a large
! seed wraps as two's complement). Writes one scenario per block:
!   scenario name / then per draw: value (as hex bits and E15.8), idum after the draw.
module gen
  implicit none
  integer, parameter :: m = 714025, ia = 1366, ic = 150889
  real, parameter :: rm = 1.4005112e-6
  integer, save :: ir(97), iy = 0, iff = 0
contains
  subroutine reset()
    iff = 0; iy = 0; ir = 0
  end subroutine
  real function ran2(idum)
    integer, intent(inout) :: idum
    integer :: j
    if (idum < 0 .or. iff == 0) then
      iff = 1
      idum = mod(ic - idum, m)
      do j = 1, 97
        idum = mod(ia*idum + ic, m)
        ir(j) = idum
      end do
      idum = mod(ia*idum + ic, m)
      iy = idum
    end if
    j = 1 + (97*iy)/m
    if (j < 1 .or. j > 97) then
      write (*, '(A,I6)') 'FATAL slot ', j
      ran2 = -999.0
      return
    end if
    iy = ir(j)
    ran2 = iy*rm
    idum = mod(ia*idum + ic, m)
    ir(j) = idum
  end function
  real function between(a, b, init, idum)
    real, intent(in) :: a, b
    integer, intent(in) :: init
    integer, intent(inout) :: idum
    integer :: copy
    if (init <= 0) then
      copy = -idum
      between = a + ran2(copy)*(b - a)
    else
      between = a + ran2(idum)*(b - a)
    end if
  end function
  integer function rint(i1, i2, init, idum)
    integer, intent(in) :: i1, i2, init
    integer, intent(inout) :: idum
    rint = nint(between(real(i1) - 0.5, real(i2) + 0.5, init, idum))
  end function
end module

program ran2_oracle
  use gen
  implicit none
  integer :: idum, k, n, j
  real :: u
  ! 1: fresh start from -1, then 30 draws
  call reset(); idum = -1
  write (*, '(A)') 'seed_minus_1'
  do k = 1, 30
    u = ran2(idum)
    write (*, '(Z8.8,1X,I8)') transfer(u, 1), idum
  end do
  ! 2: first call with a positive seed 4711 (fills the table), 10 draws
  call reset(); idum = 4711
  write (*, '(A)') 'first_call_4711'
  do k = 1, 10
    u = ran2(idum)
    write (*, '(Z8.8,1X,I8)') transfer(u, 1), idum
  end do
  ! 3: resample indices of n = 10 from seed 4711 after an unrelated start
  call reset(); idum = -99; u = ran2(idum); u = ran2(idum)
  idum = 4711; n = 10
  write (*, '(A)') 'resample_4711_n10'
  do k = 1, n
    j = rint(1, n, k - 1, idum)
    write (*, '(I4,1X,I8)') j, idum
  end do
  ! 4: seed 2,000,000 through the resample draws (overflow of the congruence)
  call reset(); idum = 2000000; n = 6
  write (*, '(A)') 'resample_2000000_n6'
  do k = 1, n
    j = rint(1, n, k - 1, idum)
    write (*, '(I4,1X,I8)') j, idum
  end do
  ! 5: negative seed -200000 on the first draw of the run (table from a negative start)
  call reset(); idum = -200000; n = 6
  write (*, '(A)') 'resample_minus_200000_n6'
  do k = 1, n
    j = rint(1, n, k - 1, idum)
    write (*, '(I4,1X,I8)') j, idum
  end do
  ! 6: first call with 160000 (negative start value), draws until a slot fails or 40 draws
  call reset(); idum = 160000
  write (*, '(A)') 'first_call_160000'
  do k = 1, 40
    u = ran2(idum)
    if (u == -999.0) exit
    write (*, '(Z8.8,1X,I8)') transfer(u, 1), idum
  end do
  ! 7: resample of n = 10 from seed -151019 on the first draw of the run: the table
  ! starts from a negative value, its first draw lies below 0 and gives an index below 1
  call reset(); idum = -151019; n = 10
  write (*, '(A)') 'resample_minus_151019_n10'
  do k = 1, n
    j = rint(1, n, k - 1, idum)
    write (*, '(I4,1X,I8)') j, idum
  end do
  write (*, '(A)') 'end'
end program
