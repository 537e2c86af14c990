// The material quality register: the subgroup lists and their link command, the duplicate and
// deactivation checks of the confirm, the stamps and the products page.

#include "client/quality/UfrmCQ_Qualidade_Material.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Produto.h"
#include "client/stock/tests/Comandos_Enviados.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace vx::test;

namespace {

// Company 1's groups of product groups "Laminados" (subgroups Laminados 3 and Trefilados 4) and
// "Galvanizados" (Zincados 6), company 2's group 12 (subgroup 5); qualities DC04 (10, only an
// unavailable product), SAE 1008 (7, in Trefilados, products 45 available and 0), SAE 1010 (9,
// unavailable), company 2's SAE 1020 (8); resistance types of both companies.
const QString kQualidadeFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, ' Usuário de Teste ', 'teste'), (20, 'Quitéria', 'quiteria');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Laminados'), (4, 'Galvanizados');
INSERT INTO CQ_Tipo_Resistencia (ID_Empresa, ID_Tipo_Resistencia, Descricao_Tipo_Resistencia) VALUES (1, 1, 'Baixa'), (2, 1, 'Da Filial');
INSERT INTO CQ_Qualidade_Material_Grupo (ID_Qualidade_Material_Grupo, ID_Empresa, Descr_Qualidade_Mat_Grupo, ID_Grupo_Produto) VALUES
  (1, 1, 'Aços Laminados', 1), (2, 1, 'Aços Zincados', 4), (12, 2, 'Filial', 1);
INSERT INTO CQ_Qualidade_Material_SubGrupo (ID_Qualidade_Material_SubGrupo, Descr_Qualid_Mat_SubGrupo, ID_Qualidade_Material_Grupo) VALUES
  (3, 'Laminados', 1), (4, 'Trefilados', 1), (6, 'Zincados', 2), (5, 'Da Filial', 12);
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material, Controle_de_SkipLote,
  ID_Tipo_Resistencia, Qualidade_Disponivel, ID_Resp_Inclusao, Data_Inclusao) VALUES
  (7, 1, 'SAE 1008', 'S', 1, 'S', 20, '2016-02-01 08:00:00'), (8, 2, 'SAE 1020', 'N', 1, 'S', 20, '2016-02-01 08:00:00'),
  (9, 1, 'SAE 1010', 'N', 1, 'N', 20, '2016-02-01 08:00:00'), (10, 1, 'DC04', 'X', 1, 'S', 20, '2016-02-01 08:00:00');
INSERT INTO CQ_Qualidade_Material_SubGrupo_Material (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material) VALUES (4, 7), (5, 8);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, ID_Qualidade_Material, Produto_Disponivel) VALUES
  (45, 1, 'CHAPA SAE 1008', 7, 'S'), (0, 1, 'PRODUTO SEM CODIGO', 7, 'N'), (46, 1, 'BOBINA DC04', 10, 'N');
)");

// The test compares the whole text, so element order matters: here the quality comes before the
// subgroup, while the subgroup register sends them the other way round. %1 takes the subgroup and
// %2 the flag, -1 to add a link and 0 to remove one.
const QString kSubgrupoComando =
    QStringLiteral("<update_cq_qualidade_material_subgrupo_material><id_qualidade_material>7</id_qualidade_material>"
                   "<id_qualidade_material_subgrupo>%1</id_qualidade_material_subgrupo><inserir>%2</inserir>"
                   "</update_cq_qualidade_material_subgrupo_material>");

// The grant is given in the constructor, before a test opens the window. Each test then opens its
// own window with abrir, moves with irPara and checks both what the window shows and what the
// server's tables hold.
class QualidadeMaterial : public RegistroTeste {
protected:
    QualidadeMaterial() : RegistroTeste(kQualidadeFixture) { session.server.grant({QStringLiteral("CQ_Qualidade_Material")}); }

    // The window is shown before it is handed over, so callers find its datasets already read. The
    // caller owns it, and as a local of the test it is destroyed before the fixture's session,
    // whose main window it was given.
    std::unique_ptr<TfrmCQ_Qualidade_Material> abrir()
    {
        auto w = std::make_unique<TfrmCQ_Qualidade_Material>(&session.main());
        showWindow(w.get());
        return w;
    }
    // Moves to the quality with that description.
    static void irPara(TfrmCQ_Qualidade_Material &w, const QString &descricao)
    {
        // ASSERT leaves only this helper, not the test that called it: when the row is missing the
        // failure is recorded, but the caller goes on with whatever row was current.
        ASSERT_TRUE(w.cdsCQ_Qualidade_Material.locate(QStringLiteral("Descricao_Qualidade_Material"), vx::Value(descricao)));
    }
    // Include has to be clicked first because the choices are locked while browsing. The window is
    // left editing for the caller to confirm or cancel, and Controle_de_SkipLote is not touched,
    // so its default can be checked after saving.
    void incluir(TfrmCQ_Qualidade_Material &w, const QString &descricao, const QString &disponivel)
    {
        click(&w, "btnIncluir");
        typeText(&w, "dbedtDescricao_Qualidade_Material", descricao);
        escolher(w.dblkpID_Tipo_Resistencia, "Baixa");
        escolher(w.dbcbQualidade_Disponivel, disponivel);
    }
};

} // namespace

TEST_F(QualidadeMaterial, Opening_TheCompanysQualitiesByDescription_ChoicesLockedUntilIncludeOrAlter)
{
    auto w = abrir();
    // SAE 1020 is missing because it belongs to company 2. DC04 sorts first and is therefore the
    // current row for the checks below.
    EXPECT_EQ(coluna(w->cdsCQ_Qualidade_Material, "Descricao_Qualidade_Material"), QStringList({"DC04", "SAE 1008", "SAE 1010"}));
    EXPECT_EQ(w->dbcbControle_de_SkipLote->currentText(), "Não") << "a stored value other than S shows as Não";
    // DC04 holds X, which is neither S nor N. Showing it as Não must not write N into the field,
    // or merely browsing would change the row.
    EXPECT_EQ(w->cdsCQ_Qualidade_Material.fieldByName("Controle_de_SkipLote")->asString(), "X") << "shown only";
    for (QWidget *escolha : std::initializer_list<QWidget *>{w->dbcbControle_de_SkipLote, w->dblkpID_Tipo_Resistencia, w->dbcbQualidade_Disponivel})
        EXPECT_FALSE(escolha->isEnabled());
    // Both companies have a type with ID 1, so the key alone does not tell them apart; a second
    // entry would mean that the company filter is gone.
    EXPECT_EQ(w->dblkpID_Tipo_Resistencia->count(), 1) << "only the company's resistance types";
    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_TRUE(w->dbcbQualidade_Disponivel->isEnabled());
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->dbcbQualidade_Disponivel->isEnabled());
}

TEST_F(QualidadeMaterial, SubgroupLists_AddAndRemoveSendTheCommandAndReadBothListsAgain)
{
    auto w = abrir();
    irPara(*w, "SAE 1008");
    EXPECT_EQ(coluna(w->cdsSubgrupos_Selecionados, "Descr_Qualid_Mat_SubGrupo"), QStringList({"Trefilados"}));
    // Zincados comes first because its product group Galvanizados sorts before Laminados. Sorting
    // by the subgroup's own description, or by the quality group's (Aços Laminados, Aços
    // Zincados), would put Laminados first.
    EXPECT_EQ(coluna(w->cdsSubgrupos_Disponiveis, "Descr_Qualid_Mat_SubGrupo"), QStringList({"Zincados", "Laminados"}))
        << "by family, then description; company 1 only";
    selectText(w->DBGDisponiveis, "Laminados", 1);
    click(w->btnAdicionar);
    EXPECT_EQ(comandosEnviados(session.server, "update_cq_qualidade_material_subgrupo_material"),
              QStringList({kSubgrupoComando.arg("3", "-1")}));
    // Subgroup 3 has left one list and joined the other, which shows that both were read again
    // after the command and not just the one clicked.
    EXPECT_EQ(coluna(w->cdsSubgrupos_Selecionados, "Descr_Qualid_Mat_SubGrupo"), QStringList({"Laminados", "Trefilados"}));
    EXPECT_EQ(coluna(w->cdsSubgrupos_Disponiveis, "Descr_Qualid_Mat_SubGrupo"), QStringList({"Zincados"}));

    selectText(w->DBGSelecionados, "Trefilados", 1);
    // The first click is answered No and must send nothing; the same question is then expected
    // again and answered Yes. Each expectation is set before its click, since the question comes
    // up during the click.
    messages.expect(Confirmation, "Deseja realmente eliminar o SubGrupo de Qualidades Trefilados da Qualidade: SAE 1008 ?", Answer::No);
    click(w->btnRemover);
    messages.expect(Confirmation, "Deseja realmente eliminar o SubGrupo de Qualidades Trefilados da Qualidade: SAE 1008 ?", Answer::Yes);
    click(w->btnRemover);
    // One addition and one confirmed removal make 2. A third command would mean that the refused
    // removal was sent as well.
    EXPECT_EQ(comandosEnviados(session.server, "update_cq_qualidade_material_subgrupo_material").size(), 2);
    EXPECT_EQ(comandosEnviados(session.server, "update_cq_qualidade_material_subgrupo_material").last(), kSubgrupoComando.arg("4", "0"));
    EXPECT_EQ(coluna(w->cdsSubgrupos_Selecionados, "Descr_Qualid_Mat_SubGrupo"), QStringList({"Laminados"}));
    // Quality 7 starts with one link (subgroup 4), has two after the addition of 3 and one again
    // after the removal of 4, so the commands really changed the table.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Qualidade_Material_SubGrupo_Material WHERE ID_Qualidade_Material = 7"), "1");
}

TEST_F(QualidadeMaterial, Duplicates_OnlyAmongAvailableQualities_NeverTheRowItself)
{
    const QString recusa = QStringLiteral("A qualidade que esta sendo inserida/alterada já existe. Favor verificar!!!");
    struct Caso {
        const char *descricao, *disponivel;
        bool recusada;
    };
    // The first case matches the available SAE 1008 despite its case and outer spaces. The second
    // matches only the unavailable SAE 1010, and the third is itself entered as unavailable, so
    // both are saved.
    for (const Caso c : {Caso{" sae 1008 ", "Sim", true}, Caso{" sae 1010 ", "Sim", false}, Caso{"SAE 1008", "Não", false}}) {
        SCOPED_TRACE(c.descricao);
        auto w = abrir();
        incluir(*w, c.descricao, c.disponivel);
        if (c.recusada)
            messages.expect(Information, recusa);
        click(w.get(), "btnconfirmar");
        messages.verify();
        // A refused confirm has to leave the window editing so that the user can correct the
        // entry; an accepted one returns to browsing.
        EXPECT_EQ(w->Editando(), c.recusada);
        if (c.recusada)
            click(w.get(), "btnCancelar");
    }
    // An altered quality keeping its description is no duplicate of itself; the stamps follow.
    FixedClock clock(QDateTime(QDate(2024, 5, 2), QTime(9, 30)));
    auto w = abrir();
    // Two rows now bear this description: quality 7 and the unavailable one saved by the third
    // case. The stamp below is read from row 7, so the move has to land on that one.
    irPara(*w, "SAE 1008");
    click(w.get(), "btnAlterar");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT ID_Resp_Alteracao FROM CQ_Qualidade_Material WHERE ID_Qualidade_Material = 7"), "1");
    // The fixture stores this name with a space at each end, so the stamp must be shown trimmed.
    EXPECT_EQ(w->edtResp_Alteracao->text(), "Usuário de Teste");
    // Altering writes only the alteration stamp; the inclusion stamp keeps entity 20 from the
    // fixture.
    EXPECT_EQ(w->edtResp_Inclusao->text(), "Quitéria");
}

TEST_F(QualidadeMaterial, Deactivation_RefusedWhileAnAvailableProductUsesIt_NewQualityShowsTheServersKey)
{
    auto w = abrir();
    irPara(*w, "SAE 1008");
    click(w.get(), "btnAlterar");
    escolher(w->dbcbQualidade_Disponivel, "Não");
    // Product 45 is available and uses quality 7, which is what blocks the change. Product 0 uses
    // it too but is unavailable.
    messages.expect(Information, "A Qualidade, que esta sendo desativada, esta vinculada à Produtos ativos. É necessário desativar os "
                                 "produtos para, posteriormente, desativar a Qualidade!!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // Drops the pending Não, so the window is browsing again before the move to the next quality.
    click(w.get(), "btnCancelar");

    irPara(*w, "DC04");
    click(w.get(), "btnAlterar");
    escolher(w->dbcbQualidade_Disponivel, "Não");
    // DC04 is used only by product 46, which is unavailable, so no message is expected and the
    // change is saved.
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT Qualidade_Disponivel FROM CQ_Qualidade_Material WHERE ID_Qualidade_Material = 10"), "N");

    FixedClock clock(QDateTime(QDate(2024, 5, 2), QTime(9, 30)));
    incluir(*w, "DC06", "Sim");
    // The helper never set this choice, so Não is the default of a new quality; the query at the
    // end finds it stored as N.
    EXPECT_EQ(w->dbcbControle_de_SkipLote->currentText(), "Não");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    const QString chave = servidor("SELECT ID_Qualidade_Material FROM CQ_Qualidade_Material WHERE Descricao_Qualidade_Material = 'DC06'");
    EXPECT_FALSE(chave.isEmpty());
    // The key is looked up on the server by description and compared with the client's row, which
    // must carry the server's key after the confirm for later changes to reach the right record.
    EXPECT_EQ(w->cdsCQ_Qualidade_Material.fieldByName("ID_Qualidade_Material")->asString(), chave);
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Qualidade_Disponivel || '|' || Controle_de_SkipLote || '|' || ID_Resp_Inclusao "
                       "FROM CQ_Qualidade_Material WHERE Descricao_Qualidade_Material = 'DC06'"),
              "1|S|N|1");
}

TEST_F(QualidadeMaterial, ProductsPage_ReadOnlyWhileShown_EditOpensTheProductRegisterAndReadsAgain)
{
    auto w = abrir();
    irPara(*w, "SAE 1008");
    EXPECT_FALSE(w->cdsVinculo_Produto.active()) << "not read while the page is hidden";
    w->pcPadrao->setCurrentWidget(w->tbsVinculo_Produto);
    // The order follows the description, not the key: CHAPA SAE 1008 (45) comes before PRODUTO SEM
    // CODIGO (0).
    EXPECT_EQ(coluna(w->cdsVinculo_Produto, "ID_Produto"), QStringList({"45", "0"}));
    EXPECT_EQ(coluna(w->cdsVinculo_Produto, "Produto_Disponivel"), QStringList({"Sim", "Não"}));
    {
        JanelaSubstituta produto(QStringLiteral("TfrmCE_Produto"));
        // The description changes on the server without the window knowing, so the new text can
        // appear in the list only if the products are read again.
        session.server.exec(QStringLiteral("UPDATE CE_Produto SET Descricao_Produto = 'CHAPA SAE 1008 NOVA' WHERE ID_Produto = 45;"));
        QVariant recebido;
        Modals modals;
        // The substitute window notes the key it was given and is then rejected, so the list has
        // to be read again even when the product register is left without accepting.
        modals.expect("TfrmCE_Produto", [&](QWidget &janela) {
            recebido = janela.property("ID_Produto");
            reject(janela);
        });
        showWindow(w->DBGVinculo_Produto);
        const int editar = w->DBGVinculo_Produto->columnOf(QStringLiteral("Editar"));
        // The button's rectangle is taken from the current cell, so the Editar cell of row 0,
        // product 45, must be made current before the click.
        w->DBGVinculo_Produto->setCurrentIndex(w->DBGVinculo_Produto->model()->index(0, editar));
        QTest::mouseClick(w->DBGVinculo_Produto->viewport(), Qt::LeftButton, {},
                          w->DBGVinculo_Produto->ellipsisButtonRect(w->DBGVinculo_Produto->currentIndex()).center());
        modals.verify();
        EXPECT_EQ(recebido.toLongLong(), 45);
        EXPECT_EQ(coluna(w->cdsVinculo_Produto, "Descricao_Produto").first(), "CHAPA SAE 1008 NOVA");
        // A product without code opens nothing (the strict harness fails on any window).
        w->cdsVinculo_Produto.last();
        // The handler is called directly, with the last row, product 0, as the current one. The
        // single expected window has already been used up by the click above.
        w->DBGVinculo_ProdutoEditButtonClick();
    }
    // Binds the name to the real product register once the substitute's block has ended.
    vx::registerWindow<TfrmCE_Produto>(QStringLiteral("TfrmCE_Produto"));
    // Next moves from SAE 1008 to SAE 1010 while the products page is still showing, so the list
    // has to follow the current quality.
    click(w.get(), "btnProximo");
    EXPECT_EQ(coluna(w->cdsVinculo_Produto, "ID_Produto"), QStringList()) << "SAE 1010 has no products";
}
