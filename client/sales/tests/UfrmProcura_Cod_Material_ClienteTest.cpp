// The customer material code search: the valid sheets of the current company under the
// caller's condition (a missing product listed without description), the pick by double-click
// and Enter, Enter on an empty list, the title sort and "Editar" with and without a customer.

#include "client/sales/UfrmProcura_Cod_Material_Cliente.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"

#include <QAction>

using namespace vx::test;

namespace {

const QString kCodMatFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais) VALUES (1, 55), (2, 55);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES (100, 1, 'TIRA 1,50 X 1200'), (101, 1, 'CHAPA 2,00 X 1000');
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Descricao_Material_FT,
  Valor_Unitario_FT, ID_Status_FT_ClienteProduto) VALUES
  (1, 15, 100, 'T100', 'TIRA DO CLIENTE', 4.12345, 4),
  (1, 15, 101, 'C101', 'CHAPA DO CLIENTE', 3, 4),
  (1, 15, 999, 'Z999', 'SEM PRODUTO', 1, 4),
  (1, 15, 100, 'T-NOVA', 'EM APROVACAO', 1, 2),
  (1, 16, 100, 'OUTRO', 'OUTRO CLIENTE', 1, 4),
  (2, 15, 100, 'EMP2', 'OUTRA EMPRESA', 1, 4);
)");

class ProcuraCodMat : public RegistroTeste {
protected:
    ProcuraCodMat() : RegistroTeste(kCodMatFixture) { session.server.grant({"VD_Pedido_Venda"}); }

    std::unique_ptr<TfrmProcura_Cod_Material_Cliente> abrirProcura(int terceiro, const QString &condicao)
    {
        auto w = std::make_unique<TfrmProcura_Cod_Material_Cliente>(&session.main());
        w->setProperty("ID_Terceiro", terceiro);
        w->setProperty("Condicao_Especifica", condicao);
        showWindow(w.get());
        return w;
    }

    Modals modals;
};

} // namespace

TEST_F(ProcuraCodMat, SoFichasValidasDaEmpresaSobACondicao_ProdutoAusenteSemDescricao_DuploCliqueDevolve)
{
    auto w = abrirProcura(15, QStringLiteral(" and FT.ID_Terceiro = 15"));
    auto &ds = w->cdsVD_Ficha_Tec_Cliente_Produto;
    vx::DBGrid::sortByField(ds.fieldByName(QStringLiteral("Codigo_Material_Cliente")));
    EXPECT_EQ(coluna(ds, "Codigo_Material_Cliente"), QStringList({"C101", "T100", "Z999"}));
    EXPECT_EQ(coluna(ds, "Descricao_Produto"), QStringList({"CHAPA 2,00 X 1000", "TIRA 1,50 X 1200", ""}));
    ds.first();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Valor_Unitario_FT"))->displayText(), "3,00000");
    EXPECT_TRUE(ds.commandText().endsWith(QLatin1String("FT.ID_Status_FT_ClienteProduto = 4 and FT.ID_Terceiro = 15")));

    ds.last();
    ds.prior(); // T100
    doubleClickCurrent(w->dbgFichas);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->property("ID_Terceiro").toInt(), 15);
    EXPECT_EQ(w->property("ID_Produto").toInt(), 100);
    EXPECT_EQ(w->Get_Codigo_Material_Cliente(), "T100");
    EXPECT_EQ(w->property("Codigo_Material_Cliente").toString(), "T100");
    EXPECT_EQ(w->property("Descricao_Material_FT").toString(), "TIRA DO CLIENTE");
}

TEST_F(ProcuraCodMat, Enter_ComLinhaEscolhe_ListaVaziaMantemAberto)
{
    auto vazia = abrirProcura(17, QStringLiteral(" and FT.ID_Terceiro = 17"));
    pressKey(vazia->dbgFichas, Qt::Key_Return);
    EXPECT_TRUE(vazia->isVisible()) << "nothing to pick";
    EXPECT_EQ(vazia->ID_Produto, 0);

    auto w = abrirProcura(16, QStringLiteral(" and FT.ID_Terceiro = 16"));
    pressKey(w->dbgFichas, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->property("ID_Terceiro").toInt(), 16);
    EXPECT_EQ(w->property("Codigo_Material_Cliente").toString(), "OUTRO");
}

TEST_F(ProcuraCodMat, Editar_SemClienteAvisaENaoAbre_ComClienteAbreAFichaERecarrega)
{
    JanelaSubstituta ficha(QStringLiteral("TfrmVD_Ficha_Tec_Cliente_Produto"));
    auto semCliente = abrirProcura(0, QString());
    messages.expect(Information, "Cliente não selecionado corretamente, favor verificar!");
    semCliente->Editar1->trigger();
    messages.verify();
    modals.verify(); // nothing opened
    EXPECT_TRUE(semCliente->isVisible());
    EXPECT_EQ(semCliente->cdsVD_Ficha_Tec_Cliente_Produto.recordCount(), 4) << "reloaded, every company-1 valid sheet";

    auto w = abrirProcura(15, QStringLiteral(" and FT.ID_Terceiro = 15"));
    EXPECT_EQ(w->Editar1->toolTip(), "Editar a Ficha Técnica do material selecionado");
    auto &ds = w->cdsVD_Ficha_Tec_Cliente_Produto;
    ASSERT_TRUE(ds.locate(QStringLiteral("Codigo_Material_Cliente"), vx::Value(QStringLiteral("C101"))));
    modals.expect("TfrmVD_Ficha_Tec_Cliente_Produto", [&](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Terceiro", "ID_Produto", "Codigo_do_Material_do_Cliente"}),
                  QStringList({"ID_Terceiro=15", "ID_Produto=101", "Codigo_do_Material_do_Cliente=C101"}));
        session.server.exec("UPDATE VD_Ficha_Tec_Cliente_Produto SET ID_Status_FT_ClienteProduto = 4 WHERE Codigo_Material_Cliente = 'T-NOVA';");
        accept(j);
    });
    w->Editar1->trigger();
    modals.verify();
    EXPECT_EQ(ds.recordCount(), 4) << "the list is read again";
    w->reject();
    EXPECT_EQ(w->property("ID_Produto").toInt(), 101) << "the row opened for editing";
    EXPECT_EQ(w->property("Codigo_Material_Cliente").toString(), "C101");
}
