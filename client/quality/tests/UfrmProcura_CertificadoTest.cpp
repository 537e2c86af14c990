// The certificate filter: the criteria check, the conditions it writes (dates, dimensions,
// quoted texts, the lot), the quality buttons by group, and the register's "Filtrar" through it.

#include "client/quality/UfrmCQ_Certificado.h"
#include "client/quality/UfrmProcura_Certificado.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Certificate 15 is dated the last second of January and 16 the first second of February, so a
// final date of 31 January separates them. Certificate 15 leads through order 527, item 3, to
// customer 500 and material code X1, while 16 has order and item 0. The doubled quote in the
// insert stores the text O'B, which exercises the quoting of the filter.
const QString kFiltroFixture = QStringLiteral(R"(
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Laminados a Frio'), (7, 'Não Produtivos');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (10, 1, 1, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Espessura) VALUES (77, 1, 10, 2.00);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) VALUES
  (1, 'A', 123, 77, 'CHAPA', 'A', 123);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (527, 1, 500);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Codigo_Material_no_Cliente) VALUES (527, 3, 'X1');
INSERT INTO CQ_Certificado (ID_Certificado, ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Certificado,
                            Numero_Corrida_Certif) VALUES
  (15, 1, 'A', 123, 527, 3, '2016-01-31 23:59:59', 'O''B'), (16, 1, 'A', 123, 0, 0, '2016-02-01 00:00:00', 'H2');
)");

class FiltroCertificado : public RegistroTeste {
protected:
    FiltroCertificado() : RegistroTeste(kFiltroFixture) { session.server.grant({"CQ_Certificado"}); }
};

TEST_F(FiltroCertificado, WithoutCriteria_OrOnlyTheStandardBox_IsRefused)
{
    TfrmProcura_Certificado w(&session.main());
    showWindow(&w);
    messages.expect(Information, "Deve ser informado algum Critério de Seleção!");
    click(&w, "btnFiltrar");
    // The standard box narrows a search but does not count as a criterion, so the same refusal is
    // expected again with it ticked.
    w.chkSomente_Padrao->setChecked(true);
    messages.expect(Information, "Deve ser informado algum Critério de Seleção!");
    click(&w, "btnFiltrar");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.edtLote->hasFocus());
    // Leaving without filtering must keep Sentenca_SQL empty, even after two refused attempts.
    w.reject();
    EXPECT_EQ(w.Sentenca_SQL, "");
}

TEST_F(FiltroCertificado, Conditions_DatesDimensionsTextsAndLot)
{
    TfrmProcura_Certificado w(&session.main());
    showWindow(&w);
    w.dtpData_Final->setDate(QDate(2016, 1, 31));
    // A lower bound of 0 is typed on purpose: the box is filled, yet no ">=" condition may come
    // out of it.
    typeText(&w, "edtEspessura_De", QStringLiteral("0"));
    leave(w.edtEspessura_De);
    // The decimal is typed with a comma and must reach the SQL with a point: "2,5" becomes 2.5.
    typeText(&w, "edtEspessura_Ate", QStringLiteral("2,5"));
    leave(w.edtEspessura_Ate);
    typeText(&w, "edtLote", QStringLiteral("AB"));
    leave(w.edtLote);
    typeText(&w, "edtNumero_Corrida", QStringLiteral("O'B"));
    // Return in this box runs the filter just as the button does, and closes the window as
    // accepted. Sentenca_SQL is read after that.
    pressKey(w.edtNumero_Corrida, Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const QString s = w.Sentenca_SQL;
    EXPECT_TRUE(s.contains("C.Data_Certificado <= '20160131 23:59:59'")) << s.toStdString();
    EXPECT_TRUE(s.contains("P.Espessura <= 2.5")) << s.toStdString();
    EXPECT_FALSE(s.contains("P.Espessura >=")) << "a bound of 0 is no condition";
    EXPECT_TRUE(s.contains("C.Numero_Corrida_Certif = 'O''B'"));
    EXPECT_FALSE(s.contains("C.Serie_Lote =")) << "an invalid lot gives no lot condition";
    // Both certificates are still there after a text with a quote went through the filter.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Certificado"), "2");
}

TEST_F(FiltroCertificado, QualityButtons_OnlyWithAGroup)
{
    TfrmProcura_Certificado w(&session.main());
    showWindow(&w);
    EXPECT_FALSE(w.btnQualidade_Inicial->isEnabled());
    EXPECT_FALSE(w.btnQualidade_Atual->isEnabled());
    // The key is set from code and the change handler is then called by hand, so the test does not
    // depend on the combo raising the change itself.
    w.dblkpGrupo_Produto->setKeyValue(vx::Value(qint64(1)));
    w.dblkpGrupo_ProdutoChange();
    EXPECT_TRUE(w.btnQualidade_Inicial->isEnabled());
    EXPECT_TRUE(w.btnQualidade_Atual->isEnabled());
    EXPECT_EQ(w.dblkpGrupo_Produto->count(), 1) << "group 7 is not offered";

    // The quality tree opens for the group, qualities only; a returned quality shows its
    // description, none empties the box and the selection.
    JanelaSubstituta arvore(QStringLiteral("TfrmArvore_de_Qualidades"));
    Modals modals;
    // The tree window is driven through properties: the caller sets the group and the selection
    // rules before showing it, and reads the chosen id and description back once it closes. The
    // chosen values must therefore be set before accept.
    modals.expect("TfrmArvore_de_Qualidades", [](QWidget &a) {
        EXPECT_EQ(a.property("ID_Grupo_Produto").toInt(), 1);
        EXPECT_TRUE(a.property("Nao_Permitir_Selecao_de_Grupo").toBool());
        EXPECT_FALSE(a.property("Permitir_Selecao_de_SubGrupo").toBool());
        a.setProperty("ID_Qualidade_Material", 5);
        a.setProperty("Descricao_Grupo_SubGrupo_ou_Qualidade", QStringLiteral("SAE 1008"));
        accept(a);
    });
    click(&w, "btnQualidade_Inicial");
    EXPECT_EQ(w.ID_Qualidade_Inicial_Selecionada, 5);
    EXPECT_EQ(w.edtQualidade_Inicial->text(), "SAE 1008");
    // Cancelling the tree does not keep the earlier choice: the 5 and "SAE 1008" from the first
    // visit go back to 0 and an empty text. This is how a user removes the quality from the
    // filter.
    modals.expect("TfrmArvore_de_Qualidades", [](QWidget &a) { reject(a); });
    click(&w, "btnQualidade_Inicial");
    EXPECT_EQ(w.ID_Qualidade_Inicial_Selecionada, 0);
    EXPECT_EQ(w.edtQualidade_Inicial->text(), "");
}

TEST_F(FiltroCertificado, Register_FiltersThroughIt_ClosedWithoutFilteringShowsNothing)
{
    TfrmCQ_Certificado registro(&session.main());
    showWindow(&registro);
    Modals modals;
    // The filter window opens inside the click on the register's button, so what to do in it is
    // registered beforehand. Each expectation below serves one click.
    modals.expect<TfrmProcura_Certificado>("TfrmProcura_Certificado", [](TfrmProcura_Certificado &w) {
        w.dtpData_Final->setDate(QDate(2016, 1, 31));
        click(&w, "btnFiltrar");
    });
    click(&registro, "btnFiltrar");
    EXPECT_EQ(coluna(registro.cdsCQ_Certificado, QStringLiteral("ID_Certificado")), QStringList({"15"}));

    // The customer and the customer's material code (with blanks around it).
    modals.expect<TfrmProcura_Certificado>("TfrmProcura_Certificado", [](TfrmProcura_Certificado &w) {
        // The customer id is set directly on the window. The code is typed as " X1 " while the
        // order item holds 'X1', so the blanks have to be dropped for certificate 15 to be found.
        w.ID_Terceiro_Cliente = 500;
        typeText(&w, "edtCodigo_Material_Cliente", QStringLiteral(" X1 "));
        click(&w, "btnFiltrar");
    });
    click(&registro, "btnFiltrar");
    EXPECT_EQ(coluna(registro.cdsCQ_Certificado, QStringLiteral("ID_Certificado")), QStringList({"15"}));

    modals.expect<TfrmProcura_Certificado>("TfrmProcura_Certificado", [](TfrmProcura_Certificado &w) {
        // With a real criterion beside it, the standard box is accepted. The text H2 already
        // singles out certificate 16, so this step shows that the two work together and that the
        // box does not exclude a certificate with order 0.
        w.chkSomente_Padrao->setChecked(true);
        typeText(&w, "edtNumero_Corrida", QStringLiteral("H2"));
        click(&w, "btnFiltrar");
    });
    click(&registro, "btnFiltrar");
    EXPECT_EQ(coluna(registro.cdsCQ_Certificado, QStringLiteral("ID_Certificado")), QStringList({"16"}));

    // The register still shows certificate 16 from the previous search, so an empty result here
    // proves that closing the filter clears the rows instead of keeping the old ones.
    modals.expect<TfrmProcura_Certificado>("TfrmProcura_Certificado", [](TfrmProcura_Certificado &w) { w.reject(); });
    click(&registro, "btnFiltrar");
    EXPECT_TRUE(registro.cdsCQ_Certificado.isEmpty());
}

} // namespace
