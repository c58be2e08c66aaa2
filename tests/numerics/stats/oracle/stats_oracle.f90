! Independent reference of the precision recipes of the sample statistics: REAL sums for
! the mean, variance and covariance; DOUBLE sums with a REAL-rounded mean for the standard
! deviation; DOUBLE sums for the central moments. Writes the inputs and the results as the
! hexadecimal bits of the REAL values.
program stats_oracle
  implicit none
  integer, parameter :: n = 1000, mm = 6
  real :: x(n), y(n), s, mx, my, var, cov, sd, mean, d, m2, m3, m4, rm(mm)
  double precision :: ds, dmean, dd, s2, s3, s4, w(mm), p
  integer :: i, k
  do i = 1, n
    x(i) = 1.0e4 + 37.5*sin(0.1*real(i)) + 0.001*real(mod(i*7919, 1013))
    y(i) = -2.5 + 0.75*cos(0.37*real(i)) + 1.0e-3*real(i)
  end do
  ! MEAN_R, VARIANCE_R, COVARIANCE_R: all REAL
  s = 0.0
  do i = 1, n
    s = s + x(i)
  end do
  mx = s/n
  s = 0.0
  do i = 1, n
    s = s + y(i)
  end do
  my = s/n
  s = 0.0
  do i = 1, n
    s = s + (x(i) - mx)**2
  end do
  var = s/(n - 1)
  s = 0.0
  do i = 1, n
    s = s + (x(i) - mx)*(y(i) - my)
  end do
  cov = s/(n - 1)
  ! MEAN_STDDEV_R
  ds = 0.0d0
  do i = 1, n
    ds = ds + dble(x(i))
  end do
  mean = real(ds/n)
  ds = 0.0d0
  do i = 1, n
    d = mean - x(i)
    ds = ds + dble(d*d)
  end do
  sd = real(sqrt(abs(ds)/(n - 1)))
  ! CENTRAL_MOMENTS4_R
  ds = 0.0d0
  do i = 1, n
    ds = ds + dble(x(i))
  end do
  dmean = ds/n
  s2 = 0.0d0; s3 = 0.0d0; s4 = 0.0d0
  do i = 1, n
    dd = dble(x(i)) - dmean
    s2 = s2 + dd**2; s3 = s3 + dd**3; s4 = s4 + dd**4
  end do
  m2 = real(s2/n); m3 = real(s3/n); m4 = real(s4/n)
  ! MOMENTS_ABOUT_MEAN_R with m = 6
  w = 0.0d0
  do i = 1, n
    w(1) = w(1) + dble(x(i))
  end do
  dmean = w(1)/n
  do i = 1, n
    dd = dble(x(i)) - dmean
    p = dd
    do k = 2, mm
      p = p*dd
      w(k) = w(k) + p
    end do
  end do
  do k = 1, mm
    rm(k) = real(w(k)/n)
  end do
  write (*, '(A)') 'x'
  write (*, '(8(Z8.8,1X))') (transfer(x(i), 1), i = 1, n)
  write (*, '(A)') 'y'
  write (*, '(8(Z8.8,1X))') (transfer(y(i), 1), i = 1, n)
  write (*, '(A)') 'mean_x mean_y variance covariance'
  write (*, '(4(Z8.8,1X))') transfer(mx, 1), transfer(my, 1), transfer(var, 1), transfer(cov, 1)
  write (*, '(A)') 'stddev_sd stddev_mean'
  write (*, '(2(Z8.8,1X))') transfer(sd, 1), transfer(mean, 1)
  write (*, '(A)') 'central4_mean m2 m3 m4'
  write (*, '(4(Z8.8,1X))') transfer(real(dmean), 1), transfer(m2, 1), transfer(m3, 1), transfer(m4, 1)
  write (*, '(A)') 'moments_about_mean_6'
  write (*, '(6(Z8.8,1X))') (transfer(rm(k), 1), k = 1, mm)
end program
