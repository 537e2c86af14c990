// The electronic certificate viewer: the criteria check, a day's rows from one date, the
// application found inside the text, the CNPJ as digits, the lot check and the title sort.

#include "client/quality/UfrmConsulta_Recebimento_Eletronico.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"

#include <QApplication>
#include <QLineEdit>

using namespace vx::test;

namespace {

// The dates sit on the edges of a day: rows 1 and 2 hold the first and last second of 5 January
// and row 3 the first second of the 6th. Row 4 falls inside the same day but has no order, item,
// certificate number or invoice, and the day test below expects it to stay out. Row 1 alone
// carries a lot.
const QString kRecebimentoFixture = QStringLiteral(R"(
INSERT INTO CQ_Certificado_Receb_Eletr (ID_Certificado_Receb_Eletr, Transmissor_CEletr, Receptor_CEletr, Encomenda_CEletr,
                                        Encomenda_Item_CEletr, Numero_CEletr, Nota_Fiscal_CEletr, Numero_Volume_CEletr, Serie_Lote, ID_Lote,
                                        Data_Emissao_CEletr, Aplicacao_CEletr) VALUES
  (1, '11444777000161', '12345678000195', 123, 1, 4567, 890, '12', 'A', 123, '2016-01-05 00:00:00', 'ESTAMPAGEM'),
  (2, '11444777000161', '12345678000195', 123, 1, 4567, 890, '13', NULL, NULL, '2016-01-05 23:59:59', 'ESTAMPAGEM'),
  (3, '11444777000161', '99888777000166', 124, 2, 4568, 891, '21', NULL, NULL, '2016-01-06 00:00:00', 'USO GERAL'),
  (4, '11444777000161', '12345678000195', NULL, NULL, NULL, NULL, '30', NULL, NULL, '2016-01-05 10:00:00', 'SEM ENCOMENDA');
)");

class ConsultaRecebimento : public RegistroTeste {
protected:
    // The right is granted in the constructor, so it is in place before a test body creates the
    // window.
    ConsultaRecebimento() : RegistroTeste(kRecebimentoFixture) { session.server.grant({"CQ_Consulta_Recebimento_Eletronico"}); }
};

TEST_F(ConsultaRecebimento, OpensEmpty_WithoutCriteriaAsksForOne)
{
    TfrmConsulta_Recebimento_Eletronico w(&session.main());
    showWindow(&w);
    EXPECT_TRUE(w.cdsCQ_Certificado_Receb_Eletr.isEmpty());
    // The message is announced before the click, because the click itself raises it.
    messages.expect(Information, "Deve informar algum Critério de Seleção!");
    click(&w, "btnFiltrar");
    EXPECT_TRUE(w.edtCNPJ_Receptor->hasFocus());
    EXPECT_TRUE(w.isVisible()) << "its own message does not close it";
}

TEST_F(ConsultaRecebimento, OnlyTheInitialDate_GivesThatDaysRows)
{
    TfrmConsulta_Recebimento_Eletronico w(&session.main());
    showWindow(&w);
    w.dtpData_Inicial->setDate(QDate(2016, 1, 5));
    // One date serves as both bounds. The upper bound carries 23:59:59, without which row 2 would
    // be lost; row 3, one second later, stays out.
    EXPECT_TRUE(w.Sentenca_Filtro().contains("Data_Emissao_CEletr >= '20160105'    and Data_Emissao_CEletr <= '20160105 23:59:59'"));
    click(&w, "btnFiltrar");
    EXPECT_EQ(coluna(w.cdsCQ_Certificado_Receb_Eletr, QStringLiteral("Numero_Volume_CEletr")), QStringList({"12", "13"}));
    // The lot shown is the series followed by the number padded to six digits: 'A' and 123 give
    // A000123. A row with null series and number gives an empty text.
    EXPECT_EQ(coluna(w.cdsCQ_Certificado_Receb_Eletr, QStringLiteral("SerieLote")), QStringList({"A000123", ""}));
}

TEST_F(ConsultaRecebimento, Application_MatchesInsideTheText_CnpjAsDigits)
{
    TfrmConsulta_Recebimento_Eletronico w(&session.main());
    showWindow(&w);
    typeText(&w, "edtAplicacao", QStringLiteral("EST"));
    click(&w, "btnFiltrar");
    EXPECT_EQ(w.cdsCQ_Certificado_Receb_Eletr.recordCount(), 2);

    // The application is emptied so that the CNPJ stands alone: row 3, the one expected next,
    // reads 'USO GERAL' and does not contain "EST".
    w.edtAplicacao->clear();
    w.edtCNPJ_Receptor->setText(QStringLiteral("99888777000166"));
    EXPECT_EQ(TfrmConsulta_Recebimento_Eletronico::Digitos(w.edtCNPJ_Receptor), "99888777000166");
    click(&w, "btnFiltrar");
    EXPECT_EQ(coluna(w.cdsCQ_Certificado_Receb_Eletr, QStringLiteral("Numero_CEletr")), QStringList({"4568"}));
}

TEST_F(ConsultaRecebimento, InvalidLot_IsRefusedAndKeepsTheFocus)
{
    TfrmConsulta_Recebimento_Eletronico w(&session.main());
    showWindow(&w);
    messages.expect(Information, "Lote Inválido!");
    typeText(&w, "edtLote", QStringLiteral("AB"));
    leave(w.edtLote);
    EXPECT_TRUE(w.edtLote->hasFocus());
    // A lower-case series and a short number are accepted and rewritten on leaving the box, so the
    // filter then works with A000123, which matches row 1.
    replaceText(w.edtLote, QStringLiteral("a123"));
    leave(w.edtLote);
    EXPECT_EQ(w.edtLote->text(), "A000123");
    click(&w, "btnFiltrar");
    EXPECT_EQ(coluna(w.cdsCQ_Certificado_Receb_Eletr, QStringLiteral("Numero_Volume_CEletr")), QStringList({"12"}));
}

TEST_F(ConsultaRecebimento, TitleClick_SortsExceptTheCalculatedLot)
{
    TfrmConsulta_Recebimento_Eletronico w(&session.main());
    showWindow(&w);
    w.edtCNPJ_Transmissor->setText(QStringLiteral("11444777000161"));
    click(&w, "btnFiltrar");
    // The handler is called directly with the field. SerieLote is calculated from two columns, so
    // clicking its title must leave the index empty, while a stored column becomes the index.
    w.DBGRecebimentos->onTitleClick(w.cdsCQ_Certificado_Receb_Eletr.fieldByName(QStringLiteral("SerieLote")));
    EXPECT_EQ(w.cdsCQ_Certificado_Receb_Eletr.indexFieldNames(), "");
    w.DBGRecebimentos->onTitleClick(w.cdsCQ_Certificado_Receb_Eletr.fieldByName(QStringLiteral("Numero_Volume_CEletr")));
    EXPECT_EQ(w.cdsCQ_Certificado_Receb_Eletr.indexFieldNames(), "Numero_Volume_CEletr");
}

TEST_F(ConsultaRecebimento, AnotherWindowOfTheApplicationClosesIt)
{
    TfrmConsulta_Recebimento_Eletronico w(&session.main());
    showWindow(&w);
    // Pending events from the window's own opening are handled first, to show that these do not
    // close it. The second round of events, after the other window is shown, is what does.
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    QWidget outra;
    showWindow(&outra);
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
