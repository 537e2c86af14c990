// The lengths of a receipt line: edited only while the receipt is being entered; a new row takes
// the line, the current company and the unit "PCS".

#include "client/purchasing/UfrmCO_Recebimento_Item_Compr.h"
#include "client/shell/tests/RegistroTeste.h"

using namespace vx::test;

namespace {

const QString kRC_Fixture = QStringLiteral(R"(
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Status_Recebimento) VALUES (12, 1, 1);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa) VALUES (12, 1, 1), (12, 2, 1);
INSERT INTO CO_Recebimento_Item_Compr (ID_Recebimento, ID_Recebimento_Item, Comprimento_Item_Receb, Qtde_Receb_Item_Comprimento,
  Codigo_Unidade, ID_Empresa) VALUES (12, 1, 6000, 5, 'PCS', 1), (12, 1, 3000, 2, 'PCS', 1), (12, 2, 2500, 1, 'PCS', 1);
)");

class Recebimento_Item_Compr : public RegistroTeste {
protected:
    Recebimento_Item_Compr() : RegistroTeste(kRC_Fixture + Comportamentos_Usuario({66}, 7), 1, 7)
    {
        session.server.grant({"CO_Recebimento"});
    }

    // Both keys are set before the window is shown, so the form has them when it opens. The caller
    // owns the window, which is destroyed at the end of the test body, before the fixture and its
    // session.
    std::unique_ptr<TfrmCO_Recebimento_Item_Compr> abrir()
    {
        auto w = std::make_unique<TfrmCO_Recebimento_Item_Compr>(&session.main());
        w->setProperty("ID_Recebimento", 12);
        w->setProperty("ID_Recebimento_Item", 1);
        showWindow(w.get());
        return w;
    }
};

} // namespace

TEST_F(Recebimento_Item_Compr, ListsTheLinesLengths_ANewRowTakesTheLineCompanyAndPCS)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Comprimentos do Item de Recebimento");
    EXPECT_EQ(coluna(w->cdsCO_Recebimento_Item_Compr, "Comprimento_Item_Receb"), QStringList({"3000", "6000"}));
    click(w.get(), "btnIncluir");
    // Stops the test here if no row is being edited, since the field checks and writes below need
    // one.
    ASSERT_TRUE(w->Editando());
    vx::ClientDataSet &ds = w->cdsCO_Recebimento_Item_Compr;
    EXPECT_EQ(ds.fieldByName("ID_Recebimento")->asString(), "12");
    EXPECT_EQ(ds.fieldByName("ID_Recebimento_Item")->asString(), "1");
    EXPECT_EQ(ds.fieldByName("ID_Empresa")->asString(), "1");
    EXPECT_EQ(ds.fieldByName("Codigo_Unidade")->asString(), "PCS");
    ds.fieldByName("Comprimento_Item_Receb")->setAsDecimal(vx::Decimal(4500));
    ds.fieldByName("Qtde_Receb_Item_Comprimento")->setAsDecimal(vx::Decimal(3));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento_Item_Compr WHERE ID_Recebimento_Item = 1 AND Codigo_Unidade = 'PCS'"
                       " AND ID_Empresa = 1"),
              "3");
}

struct CasoStatusCompr {
    const char *botao, *mensagem;
};

// The base fixture is already a test class, so only the parameter interface is added.
class Recebimento_Item_Compr_Status : public Recebimento_Item_Compr, public ::testing::WithParamInterface<CasoStatusCompr> {};

TEST_P(Recebimento_Item_Compr_Status, AFinalisedReceipt_RefusesTheChange)
{
    // Finalised before the window opens, so the form meets status 2 however early it reads it.
    session.server.exec("UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 12;");
    auto w = abrir();
    messages.expect(Information, QString::fromUtf8(GetParam().mensagem));
    click(w.get(), GetParam().botao);
    messages.verify();
    EXPECT_FALSE(w->Editando());
    // Counts both lines, 2 + 1 = 3, so an insert or a delete that got through would change it.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento_Item_Compr"), "3");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Recebimento_Item_Compr_Status,
    ::testing::Values(CasoStatusCompr{"btnIncluir", "Inclusão permitida somente se o Recebimento estiver em status de Não Finalizado!"},
                      CasoStatusCompr{"btnAlterar", "Alteração permitida somente se o Recebimento estiver em status de Não Finalizado!"},
                      CasoStatusCompr{"btnExcluir", "Exclusão permitida somente se o Recebimento estiver em status de Não Finalizado!"}));

// The server keeps the lengths of a finalised receipt whatever the client sends.
TEST_F(Recebimento_Item_Compr, TheServerRefusesLengthsOfAFinalisedReceipt)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    w->cdsCO_Recebimento_Item_Compr.fieldByName("Comprimento_Item_Receb")->setAsDecimal(vx::Decimal(4500));
    // The edit began under status 1, so the button's own check has already passed and the refusal
    // can only come at the confirm.
    session.server.exec("UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 12;");
    messages.expect(Information, "Recebimento em status que impede a alteração de seus itens!").expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento_Item_Compr"), "3");
}
