// The notices' line breaks: whatever the text box or the caller used, CR LF in the mail.

#include "client/shell/EMail_Dialogo.h"

#include <gtest/gtest.h>

namespace {

struct CasoQuebrasEMD {
    const char *texto, *esperado;
};

class QuebrasEMD : public ::testing::TestWithParam<CasoQuebrasEMD> {};

} // namespace

TEST_P(QuebrasEMD, EveryBreakBecomesOneCrLf)
{
    EXPECT_EQ(Quebras_CRLF(QString::fromUtf8(GetParam().texto)), QString::fromUtf8(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(EMailDialogo, QuebrasEMD,
                         ::testing::Values(CasoQuebrasEMD{"a\nb", "a\r\nb"}, CasoQuebrasEMD{"a\r\nb", "a\r\nb"},
                                           CasoQuebrasEMD{"a\rb\n\n", "a\r\nb\r\n\r\n"}, CasoQuebrasEMD{"Observação: ", "Observação: "}));
