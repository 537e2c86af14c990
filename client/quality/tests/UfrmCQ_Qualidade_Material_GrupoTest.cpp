// The quality group and subgroup registers: the keys they propose, the product groups offered,
// the code locked while altering, the subgroup's quality lists and their link command.

#include "client/quality/UfrmCQ_Qualidade_Material_Grupo.h"
#include "client/quality/UfrmCQ_Qualidade_Material_SubGrupo.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QPushButton>

using namespace vx::test;

namespace {

// The keys are chosen to tell rules apart: company 1's highest group is 5 but the highest of all
// is 12, so the next key shows which maximum was taken. Product groups 6, 7 and 9 are there only
// to be left out of the choices.
const QString kGruposFixture = QStringLiteral(R"(
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES
  (1, 'Laminados'), (4, 'Galvanizados'), (6, 'Sucatas'), (7, 'Não Produtivos'), (9, 'Especiais');
INSERT INTO CQ_Qualidade_Material_Grupo (ID_Qualidade_Material_Grupo, ID_Empresa, Descr_Qualidade_Mat_Grupo, ID_Grupo_Produto) VALUES
  (5, 1, 'Aços Laminados', 1), (2, 1, 'Aços Zincados', 4), (12, 2, 'Filial', 1);
)");

// Subgroup Laminados (3) of company 1 holds SAE 1008 and the unavailable SAE 1010; DC04 is free.
const QString kSubgruposFixture = QStringLiteral(R"(
INSERT INTO CQ_Qualidade_Material_SubGrupo (ID_Qualidade_Material_SubGrupo, Descr_Qualid_Mat_SubGrupo, ID_Qualidade_Material_Grupo) VALUES
  (3, 'Laminados', 5), (8, 'Da Filial', 12);
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material, Qualidade_Disponivel) VALUES
  (7, 1, 'SAE 1008', 'S'), (9, 1, 'SAE 1010', 'N'), (10, 1, 'DC04', 'S'), (11, 2, 'SAE 1020', 'S');
INSERT INTO CQ_Qualidade_Material_SubGrupo_Material (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material) VALUES (3, 7), (3, 9);
)");

// One fixture serves both registers, so both grants are given. It starts with no subgroups or
// qualities, because the subgroup test first needs an empty table; that test adds its own rows
// later.
class GruposQualidade : public RegistroTeste {
protected:
    GruposQualidade() : RegistroTeste(kGruposFixture)
    {
        session.server.grant({QStringLiteral("CQ_Qualidade_Material_Grupo"), QStringLiteral("CQ_Qualidade_Material_SubGrupo")});
    }
};

} // namespace

TEST_F(GruposQualidade, Group_NewKeyIsTheHighestOfAllCompaniesPlusOne_ProductGroups679NeverOffered)
{
    TfrmCQ_Qualidade_Material_Grupo w(&session.main());
    showWindow(&w);
    // The order is not alphabetical by the group's own description. Galvanizados before Laminados
    // and key 2 before key 5 both give it, so these rows do not tell which of the two decides.
    EXPECT_EQ(coluna(w.cdsCadastro, "Descr_Qualidade_Mat_Grupo"), QStringList({"Aços Zincados", "Aços Laminados"}))
        << "company 1's groups only";
    QStringList oferecidos;
    for (int i = 0; i < w.dblkpID_Grupo_Produto->count(); ++i)
        oferecidos << w.dblkpID_Grupo_Produto->itemText(i);
    // Of the five product groups in the fixture, 6, 7 and 9 are missing and the other two are
    // sorted by description, not by key.
    EXPECT_EQ(oferecidos, QStringList({"Galvanizados", "Laminados"}));

    click(&w, "btnIncluir");
    // 12 + 1 = 13; counting only company 1's groups would give 5 + 1 = 6. The key has to be unique
    // across companies because the table is shared.
    EXPECT_EQ(w.edtCodigo->text(), "13") << "company 2's 12 is the highest";
    EXPECT_TRUE(w.edtCodigo->isEnabled()) << "the proposed key may be overwritten";
    typeText(&w, "dbedtDescr_Qualidade_Mat_Grupo", "Especiais");
    escolher(w.dblkpID_Grupo_Produto, "Laminados");
    click(&w, "btnconfirmar");
    // The new group is stored for the session's company 1 with product group 1, the key behind the
    // chosen Laminados, and under the proposed key 13.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || ID_Grupo_Produto FROM CQ_Qualidade_Material_Grupo WHERE ID_Qualidade_Material_Grupo = 13"),
              "1|1");

    click(&w, "btnAlterar");
    EXPECT_FALSE(w.edtCodigo->isEnabled()) << "a saved group keeps its key";
    pressKey(&w, Qt::Key_Escape);
    // Including again after an alteration must unlock the code, which shows that the lock follows
    // the current mode and does not stay behind from the last one.
    click(&w, "btnIncluir");
    EXPECT_TRUE(w.edtCodigo->isEnabled());
    click(&w, "btnCancelar");

    // The very first group of an empty table gets 1.
    session.server.exec(QStringLiteral("DELETE FROM CQ_Qualidade_Material_Grupo;"));
    // A second window is opened because the first one read its rows before the table was emptied.
    TfrmCQ_Qualidade_Material_Grupo vazio(&session.main());
    showWindow(&vazio);
    click(&vazio, "btnIncluir");
    EXPECT_EQ(vazio.edtCodigo->text(), "1");
    click(&vazio, "btnCancelar");
}

TEST_F(GruposQualidade, Subgroup_FirstKeyIsOne_ListsLeaveUnavailableQualitiesOut_RemoveAsksAndSendsSubgroupFirst)
{
    {
        // The window lives in its own block, so it is gone before the further rows are inserted
        // and the next window reads them from the start.
        TfrmCQ_Qualidade_Material_SubGrupo w(&session.main());
        showWindow(&w);
        click(&w, "btnIncluir");
        // The key is read before the confirm: it is proposed as soon as Include is clicked, and
        // with no subgroup stored yet it is 1.
        EXPECT_EQ(w.cdsCQ_Qualidade_Material_SubGrupo.fieldByName("ID_Qualidade_Material_SubGrupo")->asString(), "1");
        typeText(&w, "dbedtDescr_Qualid_Mat_SubGrupo", "Estruturais");
        escolher(find<vx::DBLookupComboBox>(&w, "dblkpID_Qualidade_Material_Grupo"), "Aços Laminados");
        click(&w, "btnconfirmar");
        EXPECT_EQ(servidor("SELECT Descr_Qualid_Mat_SubGrupo FROM CQ_Qualidade_Material_SubGrupo WHERE ID_Qualidade_Material_SubGrupo = 1"),
                  "Estruturais");
    }
    // Inserted only now because the check above needs the table empty. Its subgroup keys 3 and 8
    // do not collide with key 1, which Estruturais has just taken.
    session.server.exec(kSubgruposFixture);
    TfrmCQ_Qualidade_Material_SubGrupo w(&session.main());
    showWindow(&w);
    // Da Filial is left out because its group 12 belongs to company 2; a subgroup has no company
    // of its own and gets it through its group.
    EXPECT_EQ(coluna(w.cdsCQ_Qualidade_Material_SubGrupo, "Descr_Qualid_Mat_SubGrupo"), QStringList({"Estruturais", "Laminados"}));
    // Estruturais is the first row and has no qualities, so the window must move to subgroup 3.
    // The test stops here if that fails, since everything below depends on its links.
    ASSERT_TRUE(w.cdsCQ_Qualidade_Material_SubGrupo.locate(QStringLiteral("Descr_Qualid_Mat_SubGrupo"), vx::Value(QStringLiteral("Laminados"))));
    // SAE 1010 is linked to this subgroup as well, but it is unavailable and therefore not listed.
    EXPECT_EQ(coluna(w.cdsQualidades_Selecionadas, "Descricao_Qualidade_Material"), QStringList({"SAE 1008"}));
    EXPECT_EQ(coluna(w.cdsQualidades_Disponiveis, "Descricao_Qualidade_Material"), QStringList({"DC04"}))
        << "SAE 1010 is unavailable, SAE 1020 another company's";

    // Shortcuts act only while their buttons are enabled: Ctrl+S while browsing does nothing.
    pressKeys(&w, QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_FALSE(w.Editando());

    selectText(w.DBGSelecionadas, "SAE 1008");
    messages.expect(Confirmation, "Deseja realmente eliminar a Qualidade SAE 1008 do SubGrupo Laminados ?", Answer::Yes);
    click(w.btnRemover);
    // The subgroup comes before the quality here, the reverse of the quality register's command,
    // and inserir 0 asks for the removal. The comparison also shows that nothing else was sent
    // before.
    EXPECT_EQ(comandosEnviados(session.server, "update_cq_qualidade_material_subgrupo_material"),
              QStringList({"<update_cq_qualidade_material_subgrupo_material><id_qualidade_material_subgrupo>3</id_qualidade_material_subgrupo>"
                           "<id_qualidade_material>7</id_qualidade_material><inserir>0</inserir></update_cq_qualidade_material_subgrupo_material>"}));
    // The list is empty although the link to SAE 1010 is still in the table, so an empty list does
    // not mean that the subgroup has no links.
    EXPECT_TRUE(coluna(w.cdsQualidades_Selecionadas, "Descricao_Qualidade_Material").isEmpty());
    EXPECT_EQ(coluna(w.cdsQualidades_Disponiveis, "Descricao_Qualidade_Material"), QStringList({"DC04", "SAE 1008"}));

    selectText(w.DBGDisponiveis, "DC04");
    click(w.btnAdicionar);
    EXPECT_EQ(coluna(w.cdsQualidades_Selecionadas, "Descricao_Qualidade_Material"), QStringList({"DC04"}));
    // DC04 is quality 10; its link did not exist in the fixture, so a count of 1 shows that the
    // addition reached the table.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Qualidade_Material_SubGrupo_Material WHERE ID_Qualidade_Material_SubGrupo = 3 "
                       "AND ID_Qualidade_Material = 10"),
              "1");
}

// The server asks the grant of either register for the link command, and each register's own
// grant for its table.
TEST(DireitosQualidade, LinkCommandNeedsEitherRegistersGrant_TablesTheirOwn)
{
    // The groups are inserted first, as the subgroups refer to groups 5 and 12. No grant is given
    // yet, so the first call below starts without any.
    ClientSession session(kGruposFixture + kSubgruposFixture);
    const QString comando =
        QStringLiteral("<update_cq_qualidade_material_subgrupo_material><id_qualidade_material_subgrupo>3</id_qualidade_material_subgrupo>"
                       "<id_qualidade_material>10</id_qualidade_material><inserir>-1</inserir></update_cq_qualidade_material_subgrupo_material>");
    EXPECT_THROW(session.server.connection().executeMethod(QStringLiteral("Executar_SCQ_COM"), comando), vx::ConnectionError);
    // A harmless change to group 5, kept so that the same request can be sent twice: refused with
    // only the subgroup's grant, then accepted once the group's is given.
    const vx::ApplyRequest grupo{QStringLiteral("SCQ"), QStringLiteral("dspCQ_Qualidade_Material_Grupo"), 0,
                                 {{vx::DeltaAction::Update, {{QStringLiteral("ID_Qualidade_Material_Grupo"), vx::Value(5)}},
                                   {{QStringLiteral("Ordem_no_Grupo_Produto"), vx::Value(3)}}}}};
    session.server.grant({QStringLiteral("CQ_Qualidade_Material_SubGrupo")});
    // The same text that was refused above now passes with the subgroup register's grant alone,
    // and it adds quality 10 to subgroup 3.
    EXPECT_TRUE(session.server.connection().executeMethod(QStringLiteral("Executar_SCQ_COM"), comando).contains(QStringLiteral("<ok>S</ok>")));
    EXPECT_THROW(session.server.connection().apply(grupo), vx::ConnectionError) << "the subgroup register's grant is not the group's";
    session.server.grant({QStringLiteral("CQ_Qualidade_Material_Grupo")});
    EXPECT_EQ(session.server.connection().apply(grupo).errors.size(), 0u);
    // The links themselves are written only by the command.
    const vx::ApplyRequest vinculo{QStringLiteral("SCQ"), QStringLiteral("dspCQ_Qualidade_Material_SubGrupo_Material"), 0,
                                   {{vx::DeltaAction::Delete, {{QStringLiteral("ID_Qualidade_Material_SubGrupo"), vx::Value(3)},
                                                               {QStringLiteral("ID_Qualidade_Material"), vx::Value(7)}}, {}}}};
    // Both registers' grants are held by now, so what is refused is the direct change to the link
    // table and not a missing grant.
    EXPECT_THROW(session.server.connection().apply(vinculo), vx::ConnectionError);
    // The fixture's links to 7 and 9 plus the one to 10 added by the command make 3; the refused
    // deletion took none away.
    EXPECT_EQ(session.server.value(QStringLiteral("SELECT COUNT(*) FROM CQ_Qualidade_Material_SubGrupo_Material")), "3");
}
