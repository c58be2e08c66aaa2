! Independent reference of the precision recipes of the numerical kit: the float routines
! with every intermediate in REAL and float constants, the double routines in DOUBLE with
! the single-precision pi widened. Each section is a title line followed by the bits of its
! values in hexadecimal (8 digits for REAL and INTEGER, 16 for DOUBLE).
module kit_ref
  implicit none
contains

  subroutine put_r(title, v, n)
    character(*), intent(in) :: title
    integer, intent(in) :: n
    real, intent(in) :: v(n)
    integer :: i
    write (*, '(A)') title
    write (*, '(8(Z8.8,1X))') (transfer(v(i), 1), i = 1, n)
  end subroutine

  subroutine put_i(title, v, n)
    character(*), intent(in) :: title
    integer, intent(in) :: n, v(n)
    integer :: i
    write (*, '(A)') title
    write (*, '(8(Z8.8,1X))') (v(i), i = 1, n)
  end subroutine

  subroutine put_d(title, v, n)
    character(*), intent(in) :: title
    integer, intent(in) :: n
    double precision, intent(in) :: v(n)
    integer :: i
    write (*, '(A)') title
    write (*, '(4(Z16.16,1X))') (transfer(v(i), 1_8), i = 1, n)
  end subroutine

  ! Bisection location, ascending tables only (all tables here ascend).
  integer function locate(x, n, v)
    integer, intent(in) :: n
    real, intent(in) :: x(n), v
    integer :: lo, hi, mid
    lo = 0
    hi = n + 1
    do while (hi - lo > 1)
      mid = (lo + hi)/2
      if (x(mid) > v) then
        hi = mid
      else
        lo = mid
      end if
    end do
    locate = lo
  end function

  subroutine spline(x, y, n, s1, sn, y2)
    integer, intent(in) :: n
    real, intent(in) :: x(n), y(n), s1, sn
    real, intent(out) :: y2(n)
    real :: u(n), sig, p, qn, un
    integer :: i, k
    if (s1 > 9.9e29) then
      y2(1) = 0.0
      u(1) = 0.0
    else
      y2(1) = -0.5
      u(1) = (3.0/(x(2) - x(1)))*((y(2) - y(1))/(x(2) - x(1)) - s1)
    end if
    do i = 2, n - 1
      sig = (x(i) - x(i-1))/(x(i+1) - x(i-1))
      p = sig*y2(i-1) + 2.0
      y2(i) = (sig - 1.0)/p
      u(i) = (((y(i+1) - y(i))/(x(i+1) - x(i)) - (y(i) - y(i-1))/(x(i) - x(i-1)))*6.0 &
              /(x(i+1) - x(i-1)) - sig*u(i-1))/p
    end do
    if (sn > 9.9e29) then
      qn = 0.0
      un = 0.0
    else
      qn = 0.5
      un = (3.0/(x(n) - x(n-1)))*(sn - (y(n) - y(n-1))/(x(n) - x(n-1)))
    end if
    y2(n) = (un - qn*u(n-1))/(qn*y2(n-1) + 1.0)
    do k = n - 1, 1, -1
      y2(k) = y2(k)*y2(k+1) + u(k)
    end do
  end subroutine

  subroutine spline_uniform(h, y, n, y2)
    integer, intent(in) :: n
    real, intent(in) :: h, y(n)
    real, intent(out) :: y2(n)
    real :: u(n), p
    integer :: i, k
    y2(1) = 0.0
    u(1) = 0.0
    do i = 2, n - 1
      p = 0.5*y2(i-1) + 2.0
      y2(i) = -0.5/p
      u(i) = (((y(i+1) - y(i))/h - (y(i) - y(i-1))/h)*6.0/(2.0*h) - 0.5*u(i-1))/p
    end do
    y2(n) = 0.0
    do k = n - 1, 1, -1
      y2(k) = y2(k)*y2(k+1) + u(k)
    end do
  end subroutine

  real function spline_eval(x, y, y2, n, v)
    integer, intent(in) :: n
    real, intent(in) :: x(n), y(n), y2(n), v
    integer :: lo, hi, k
    real :: h, a, b
    lo = 1
    hi = n
    if (n > 2) then
      do while (hi - lo > 1)
        k = (hi + lo)/2
        if (x(k) > v) then
          hi = k
        else
          lo = k
        end if
      end do
    end if
    h = x(hi) - x(lo)
    a = (x(hi) - v)/h
    b = (v - x(lo))/h
    spline_eval = a*y(lo) + b*y(hi) + ((a*a*a - a)*y2(lo) + (b*b*b - b)*y2(hi))*(h*h)/6.0
  end function

  real function piece_slope(xl, xh, yl, yh, sl, sh, v)
    real, intent(in) :: xl, xh, yl, yh, sl, sh, v
    real :: h, a, b
    h = xh - xl
    a = (xh - v)/h
    b = 1.0 - a
    piece_slope = (yh - yl)/h + h*((3.0*b*b - 1.0)*sh - (3.0*a*a - 1.0)*sl)/6.0
  end function

  real function spline_slope(x, y, y2, n, v)
    integer, intent(in) :: n
    real, intent(in) :: x(n), y(n), y2(n), v
    integer :: j, lo
    spline_slope = 0.0
    if (n < 2 .or. v < x(1) .or. v > x(n)) return
    j = locate(x, n, v)
    lo = j
    if (j == 0) lo = 1
    if (j == n) lo = n - 1
    spline_slope = piece_slope(x(lo), x(lo+1), y(lo), y(lo+1), y2(lo), y2(lo+1), v)
  end function

  real function piece(x, y, y2, v)
    real, intent(in) :: x(2), y(2), y2(2), v
    real :: h, a, b
    h = x(2) - x(1)
    a = (x(2) - v)/h
    b = 1.0 - a
    piece = a*y(1) + b*y(2) + (a*(a*a - 1.0)*y2(1) + b*(b*b - 1.0)*y2(2))*h*h/6.0
  end function

  real function curvature3(x1, y1, x2, y2, x3, y3)
    real, intent(in) :: x1, y1, x2, y2, x3, y3
    real :: dx, dy, el, c, s, u, w, a, g
    dx = x3 - x1
    dy = y3 - y1
    el = sqrt(dx*dx + dy*dy)
    c = dx/el
    s = dy/el
    u = (x2 - x1)*c + (y2 - y1)*s
    w = c*(y2 - y1) - (x2 - x1)*s
    a = w/((u - el)*u)
    g = u*(a + a) - a*el
    curvature3 = (a + a)/(1.0 + g*g)**1.5
  end function

  real function interp2_r(x1, y1, x2, y2, v)
    real, intent(in) :: x1, y1, x2, y2, v
    interp2_r = ((x2 - v)*y1 + (v - x1)*y2)/(x2 - x1)
  end function

  double precision function interp2_d(x1, y1, x2, y2, v)
    double precision, intent(in) :: x1, y1, x2, y2, v
    interp2_d = ((x2 - v)*y1 + (v - x1)*y2)/(x2 - x1)
  end function

  subroutine class_auto(x, n, k, lim, cnt)
    integer, intent(in) :: n, k
    real, intent(in) :: x(n)
    real, intent(out) :: lim(k+1)
    integer, intent(out) :: cnt(k)
    real :: xmin, xmax, h
    integer :: i, j, ic
    xmin = x(1)
    xmax = x(1)
    do i = 2, n
      if (xmin > x(i)) then
        xmin = x(i)
      else if (x(i) > xmax) then
        xmax = x(i)
      end if
    end do
    if (abs(xmax)*1.0e-6 > abs(xmax - xmin)) then
      xmin = 0.9*xmin
      xmax = 1.1*xmax
    end if
    h = (xmax - xmin)/k
    do j = 1, k
      cnt(j) = 0
      lim(j) = (j - 1)*h + xmin
    end do
    lim(k+1) = xmax
    do i = 1, n
      ic = int((x(i) - xmin)/h) + 1
      if (ic > k) ic = k
      cnt(ic) = cnt(ic) + 1
    end do
  end subroutine

  real function wrap_pi_r(t)
    real, intent(in) :: t
    real, parameter :: pi = 3.1415927, twopi = 6.2831855
    real :: r
    r = mod(t, twopi)
    if (r > pi) r = r - twopi
    if (r < -pi) r = r + twopi
    wrap_pi_r = r
  end function

  real function wrap_2pi_r(t)
    real, intent(in) :: t
    real, parameter :: pi = 3.1415927, twopi = 6.2831855
    real :: r
    r = t
    if (abs(t) > pi) r = wrap_pi_r(t)
    if (r < 0.0) r = r + twopi
    wrap_2pi_r = r
  end function

  double precision function wrap_pi_d(t)
    double precision, intent(in) :: t
    double precision :: pi, twopi, r
    pi = dble(3.1415927)
    twopi = 2d0*pi
    r = mod(t, twopi)
    if (r > pi) r = r - twopi
    if (r < -pi) r = r + twopi
    wrap_pi_d = r
  end function

  double precision function wrap_2pi_d(t)
    double precision, intent(in) :: t
    double precision :: pi, r
    pi = dble(3.1415927)
    r = t
    if (abs(t) > pi) r = wrap_pi_d(t)
    if (r < 0d0) r = r + 2d0*pi
    wrap_2pi_d = r
  end function

end module

program kit_oracle
  use kit_ref
  implicit none
  integer, parameter :: n = 7, nv = 11, nc = 9
  real :: x(n), y(n), y2(n), vals(nv), out(nv), out2(nv)
  real :: grid(7), cx(nc), cy(nc), slope(nc), curv(nc), lim(11), tab(4), ty(4), r(12)
  real :: angles_r(8), ad(2), bd(2), ga, gb, gh
  double precision :: dga, dgb, dgh
  integer :: cnt(10), q(8), i, j
  double precision :: dgrid(7), dx(5), dy(5), dc(4), dangles(8), dr(12), dpi
  character(len=40) :: title

  ! Uneven knots and curved data.
  x = (/ 0.0, 0.3, 0.7, 1.1, 1.9, 2.0, 3.3 /)
  do i = 1, n
    y(i) = sin(1.3*x(i)) + 0.1*x(i)*x(i)
  end do
  vals = (/ -0.5, 0.0, 0.15, 0.3, 0.71, 1.5, 1.95, 2.0, 2.9, 3.3, 4.1 /)
  call put_r('knots x', x, n)
  call put_r('knots y', y, n)
  call put_r('spline v', vals, nv)

  call spline(x, y, n, 1.0e30, 1.0e30, y2)
  call put_r('spline natural y2', y2, n)
  do i = 1, nv
    out(i) = spline_eval(x, y, y2, n, vals(i))
    out2(i) = spline_slope(x, y, y2, n, vals(i))
  end do
  call put_r('spline natural value', out, nv)
  call put_r('spline natural slope', out2, nv)

  call spline(x, y, n, 0.7, -1.3, y2)
  call put_r('spline clamped y2', y2, n)
  do i = 1, nv
    out(i) = spline_eval(x, y, y2, n, vals(i))
    out2(i) = spline_slope(x, y, y2, n, vals(i))
  end do
  call put_r('spline clamped value', out, nv)
  call put_r('spline clamped slope', out2, nv)
  do i = 1, nv
    out(i) = piece(x(3:4), y(3:4), y2(3:4), vals(i))
    out2(i) = piece_slope(x(3), x(4), y(3), y(4), y2(3), y2(4), vals(i))
  end do
  call put_r('spline clamped piece 3 value', out, nv)
  call put_r('spline clamped piece 3 slope', out2, nv)

  call spline(x, y, n, 1.0e30, 2.5, y2)
  call put_r('spline natural clamped y2', y2, n)

  call spline_uniform(0.37, y, n, y2)
  call put_r('spline uniform y2', y2, n)

  ! Curve shape along an ellipse-like arc with uneven spacing.
  do i = 1, nc
    cx(i) = 2.0*cos(0.3 + 0.17*i + 0.01*i*i)
    cy(i) = 0.7*sin(0.3 + 0.17*i + 0.01*i*i)
  end do
  do i = 2, nc - 1
    slope(i) = (cy(i+1) - cy(i-1))/(cx(i+1) - cx(i-1))
    curv(i) = curvature3(cx(i-1), cy(i-1), cx(i), cy(i), cx(i+1), cy(i+1))
  end do
  slope(1) = (cy(2) - cy(1))/(cx(2) - cx(1))
  slope(nc) = (cy(nc) - cy(nc-1))/(cx(nc) - cx(nc-1))
  curv(1) = curv(2)
  curv(nc) = curv(nc-1)
  call put_r('curve x', cx, nc)
  call put_r('curve y', cy, nc)
  call put_r('curve slope', slope, nc)
  call put_r('curve curvature', curv, nc)

  ! Grids, with the step computed once from the arguments.
  ga = 0.1
  gb = 0.7
  gh = (gb - ga)/(7 - 1)
  do i = 1, 7
    grid(i) = (i - 1)*gh + ga
  end do
  call put_r('equidistant r 0.1 0.7 7', grid, 7)
  ga = -0.3
  gb = 1.1
  gh = (gb - ga)/6
  do i = 1, 6
    grid(i) = (i - 0.5)*gh + ga
  end do
  call put_r('midpoints r -0.3 1.1 6', grid, 6)
  ga = 0.1
  gh = 0.3
  do i = 1, 5
    grid(i) = (i - 1)*gh + ga
  end do
  call put_r('step r 0.1 0.3 5', grid, 5)
  dga = 0.1d0
  dgb = 0.7d0
  dgh = (dgb - dga)/(7 - 1)
  do i = 1, 7
    dgrid(i) = (i - 1)*dgh + dga
  end do
  call put_d('equidistant d 0.1 0.7 7', dgrid, 7)
  dga = -0.3d0
  dgb = 1.1d0
  dgh = (dgb - dga)/6
  do i = 1, 6
    dgrid(i) = (i - 0.5d0)*dgh + dga
  end do
  call put_d('midpoints d -0.3 1.1 6', dgrid, 6)
  dga = 0.1d0
  dgh = 0.3d0
  do i = 1, 5
    dgrid(i) = (i - 1)*dgh + dga
  end do
  call put_d('step d 0.1 0.3 5', dgrid, 5)

  ! Running trapezoid integral.
  dx = (/ 0.1d0, 0.35d0, 0.9d0, 1.3d0, 2.2d0 /)
  dy = (/ 1.7d0, -0.3d0, 0.45d0, 2.9d0, 0.1d0 /)
  block
    double precision :: s
    s = 0d0
    do i = 1, 4
      s = s + (dy(i) + dy(i+1))*(dx(i+1) - dx(i))
      dc(i) = 0.5d0*s
    end do
  end block
  call put_d('trapezoid x', dx, 5)
  call put_d('trapezoid y', dy, 5)
  call put_d('trapezoid c', dc, 4)

  ! Table interpolation, float and double, at points inside and beyond the table.
  tab = (/ 0.1, 0.45, 1.3, 2.05 /)
  ty = (/ 1.7, -0.3, 0.45, 2.9 /)
  vals(1:6) = (/ -0.2, 0.1, 0.3, 1.3, 1.9, 2.8 /)
  do i = 1, 6
    j = locate(tab, 4, vals(i))
    if (j < 1) j = 1
    if (j > 3) j = 3
    r(i) = interp2_r(tab(j), ty(j), tab(j+1), ty(j+1), vals(i))
    dr(i) = interp2_d(dble(tab(j)), dble(ty(j)), dble(tab(j+1)), dble(ty(j+1)), dble(vals(i)) + 0.01d0)
  end do
  call put_r('table x', tab, 4)
  call put_r('table y', ty, 4)
  call put_r('table v', vals, 6)
  call put_r('table r', r, 6)
  call put_d('table d at v + 0.01', dr, 6)

  ! Automatic classes.
  cx(1:9) = (/ 0.37, -1.2, 2.9, 0.0, 1.45, 2.9, -0.61, 0.002, 1.9 /)
  call class_auto(cx, 9, 7, lim, cnt)
  call put_r('auto x', cx, 9)
  call put_r('auto k7 limits', lim, 8)
  call put_i('auto k7 counts', cnt, 7)
  do j = 1, 5
    select case (j)
    case (1)
      cx(1:3) = 6.6
    case (2)
      cx(1:3) = -0.001
    case (3)
      cx(1:3) = 1.7
    case (4)
      cx(1:3) = 0.001
    case (5)
      cx(1:3) = -1.7
    end select
    write (title, '(A,I1)') 'auto constant ', j
    call put_r(trim(title), cx, 1)
    call class_auto(cx, 3, 4, lim, cnt)
    call put_r(trim(title)//' k4 limits', lim, 5)
    call put_i(trim(title)//' k4 counts', cnt, 4)
    call class_auto(cx, 3, 10, lim, cnt)
    call put_r(trim(title)//' k10 limits', lim, 11)
    call put_i(trim(title)//' k10 counts', cnt, 10)
  end do

  ! Angles, float: conversions, reductions, differences and quadrants.
  angles_r = (/ 4.0, -4.0, 7.0, 100.5, -13.2, 3.1415927, 1.5707964, -0.1 /)
  call put_r('angles r', angles_r, 8)
  do i = 1, 8
    r(i) = angles_r(i)*0.017453292
  end do
  call put_r('deg to rad r', r, 8)
  do i = 1, 8
    r(i) = angles_r(i)*57.29578
  end do
  call put_r('rad to deg r', r, 8)
  do i = 1, 8
    r(i) = wrap_pi_r(angles_r(i))
  end do
  call put_r('wrap pi r', r, 8)
  do i = 1, 8
    r(i) = wrap_2pi_r(angles_r(i))
  end do
  call put_r('wrap 2pi r', r, 8)
  do i = 1, 8
    r(1) = wrap_2pi_r(angles_r(i))
    if (r(1) < 1.5707964) then
      q(i) = 1
    else if (r(1) < 3.1415927) then
      q(i) = 2
    else if (r(1) < 4.712389) then
      q(i) = 3
    else
      q(i) = 4
    end if
  end do
  call put_i('quadrant r', q, 8)
  do i = 1, 7
    ad(1) = angles_r(i)
    bd(1) = angles_r(i+1)
    if (ad(1)*bd(1) < 0.0) then
      if (ad(1) < 0.0) then
        ad(1) = ad(1) + 6.2831855
      else
        bd(1) = bd(1) + 6.2831855
      end if
    end if
    r(i) = wrap_pi_r(ad(1) - bd(1))
  end do
  call put_r('diff r of neighbours', r, 7)

  ! Angles, double, with the widened single-precision pi.
  dpi = dble(3.1415927)
  dangles = (/ 4d0, -4d0, 7d0, 100.5d0, -13.2d0, dpi, 0.5d0*dpi, -0.1d0 /)
  call put_d('angles d', dangles, 8)
  do i = 1, 8
    dr(i) = dangles(i)*(dpi/180d0)
  end do
  call put_d('deg to rad d', dr, 8)
  do i = 1, 8
    dr(i) = dangles(i)*(180d0/dpi)
  end do
  call put_d('rad to deg d', dr, 8)
  do i = 1, 8
    dr(i) = wrap_pi_d(dangles(i))
  end do
  call put_d('wrap pi d', dr, 8)
  do i = 1, 8
    dr(i) = wrap_2pi_d(dangles(i))
  end do
  call put_d('wrap 2pi d', dr, 8)
  do i = 1, 8
    dr(1) = wrap_2pi_d(dangles(i))
    if (dr(1) < 0.5d0*dpi) then
      q(i) = 1
    else if (dr(1) < dpi) then
      q(i) = 2
    else if (dr(1) < 1.5d0*dpi) then
      q(i) = 3
    else
      q(i) = 4
    end if
  end do
  call put_i('quadrant d', q, 8)
end program
