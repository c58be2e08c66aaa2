#pragma once
// A Fortran function for the gfortran programs of the layout tests: the 10-character column
// label of a load case as the listings print it, ('case',I4,2X) up to four digits and the
// number in full beyond. Place it after "contains" in the program.
inline constexpr const char* kFortranCaseLabel = R"f(  character(len=10) function case_label(k)
    integer, intent(in) :: k
    if (k <= 9999) then
      write(case_label, '(A,I4,2X)') 'case', k
    else
      write(case_label, '(A,I0)') 'case', k
    end if
  end function case_label
)f";
