// The quality tree picker: the tree the server sends, the node keys, what each double click
// chooses or refuses, the company and product group it asks for, and the windows of other
// areas that open it by name.

#include "client/quality/UfrmArvore_de_Qualidades.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"
#include "client/stock/UfrmCE_Procura_Produto.h"
#include "client/stock/UfrmProcura_Consumo_Material_Por_Cliente.h"
#include "client/stock/UfrmProcura_Saldos_em_Estoque.h"

#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Company 1: "Zincados" (product group 4, first) and "Aços & Ligas" (product group 1) with
// "Trefilados" (DC04, SAE 1008) and "Laminados" (SAE 1008 again, SAE 1010 unavailable);
// company 2: "Filial" with "Da Filial" (SAE 1020).
const QString kArvoreFixture = QStringLiteral(R"(
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Laminados'), (4, 'Galvanizados');
INSERT INTO CQ_Qualidade_Material_Grupo (ID_Qualidade_Material_Grupo, ID_Empresa, Descr_Qualidade_Mat_Grupo, ID_Grupo_Produto,
  Ordem_no_Grupo_Produto) VALUES (1, 1, ' Aços & Ligas ', 1, 2), (2, 1, 'Zincados', 4, 1), (12, 2, 'Filial', 1, 1);
INSERT INTO CQ_Qualidade_Material_SubGrupo (ID_Qualidade_Material_SubGrupo, Descr_Qualid_Mat_SubGrupo, ID_Qualidade_Material_Grupo,
  Ordem_no_Grupo_Qualidade) VALUES (3, 'Laminados', 1, 2), (4, 'Trefilados', 1, 1), (5, 'Da Filial', 12, 1);
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material, Qualidade_Disponivel) VALUES
  (7, 1, 'SAE 1008', 'S'), (8, 2, 'SAE 1020', 'S'), (9, 1, 'SAE 1010', 'N'), (10, 1, 'DC04', 'S');
INSERT INTO CQ_Qualidade_Material_SubGrupo_Material (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material) VALUES
  (3, 7), (3, 9), (4, 7), (4, 10), (5, 8);
)");

// Runs the picker against a test server loaded with the fixture, so the tree comes from the
// server's real reply and the ids in the expected keys are those inserted above.
class ArvoreQualidades : public RegistroTeste {
protected:
    ArvoreQualidades() : RegistroTeste(kArvoreFixture) {}

    // Opens the picker by name as the other areas do, with the inputs as properties; runs the
    // script on it and returns the outputs it left.
    QVariantMap abrir(const QVariantMap &entradas, const std::function<void(TfrmArvore_de_Qualidades &)> &roteiro)
    {
        QVariantMap saidas;
        Modals modals;
        // The script is registered before open is called, because it runs while the dialog is
        // showing.
        modals.expect<TfrmArvore_de_Qualidades>("frmArvore_de_Qualidades", roteiro);
        vx::WindowRegistry::instance().open(
            QStringLiteral("TfrmArvore_de_Qualidades"), &session.main(),
            [&](QWidget &w) {
                // Inputs are set by property name, as a window that knows the picker only by its
                // name must do. Qt accepts an undeclared name by creating a dynamic property, so a
                // misspelled input raises no error and simply has no effect.
                for (auto it = entradas.cbegin(); it != entradas.cend(); ++it)
                    w.setProperty(it.key().toUtf8().constData(), it.value());
            },
            [&](QWidget &w) {
                // Read by name as well. A name the window does not have gives an invalid QVariant,
                // which converts to 0 or to an empty text.
                for (const char *saida : {"ID_Qualidade_Material_Grupo", "ID_Qualidade_Material_SubGrupo", "ID_Qualidade_Material",
                                          "Descricao_Grupo_SubGrupo_ou_Qualidade"})
                    saidas.insert(QString::fromLatin1(saida), w.property(saida));
            });
        modals.verify();
        return saidas;
    }

    // Lists the nodes as text=key. The window's nodes and keys run in parallel, so one index
    // serves both.
    static QStringList nos(TfrmArvore_de_Qualidades &w)
    {
        QStringList lista;
        for (int i = 0; i < w.nodeCount(); ++i)
            lista << w.nodeAt(i)->text(0) + QLatin1Char('=') + w.keys().at(i);
        return lista;
    }
};

} // namespace

TEST_F(ArvoreQualidades, Filling_GroupsSubgroupsAndAvailableQualitiesInTheServersOrder_WithTheirKeys)
{
    QStringList arvore;
    abrir({{"ID_Empresa_do_Filtro", 0}}, [&](TfrmArvore_de_Qualidades &w) { arvore = nos(w); });
    // A key joins the ids from the group down, six digits each: 000001000004000010 is group 1,
    // subgroup 4, quality 10. SAE 1008 appears under two subgroups and only the key tells the two
    // nodes apart. SAE 1010 is unavailable and missing, the blanks around "Aços & Ligas" are gone,
    // and groups and subgroups follow their order columns, not their ids.
    EXPECT_EQ(arvore, QStringList({"Zincados=000002", "Aços & Ligas=000001", "Trefilados=000001000004", "DC04=000001000004000010",
                                   "SAE 1008=000001000004000007", "Laminados=000001000003", "SAE 1008=000001000003000007"}));
    // Checks the command as sent: the filter company 0 was replaced by company 1, and product
    // group 0 stands for no restriction, since groups of both product groups came back.
    EXPECT_EQ(comandosEnviados(session.server, "retornar_arvore_de_qualidades"),
              QStringList({"<retornar_arvore_de_qualidades><id_empresa>1</id_empresa><id_grupo_produto>0</id_grupo_produto>"
                           "</retornar_arvore_de_qualidades>"}))
        << "a filter company below 1 asks for the current company";
}

TEST_F(ArvoreQualidades, Filling_AnotherCompanyAndAProductGroup_AndAnEmptyReply)
{
    // The server answers for companies the user reads.
    session.server.allowCompanies({2, 3});
    QStringList arvore;
    abrir({{"ID_Empresa_do_Filtro", 2}}, [&](TfrmArvore_de_Qualidades &w) { arvore = nos(w); });
    EXPECT_EQ(arvore, QStringList({"Filial=000012", "Da Filial=000012000005", "SAE 1020=000012000005000008"}));
    // No company is given here, so the current one applies; of its two groups only Zincados has
    // product group 4.
    abrir({{"ID_Grupo_Produto", 4}}, [&](TfrmArvore_de_Qualidades &w) { arvore = nos(w); });
    EXPECT_EQ(arvore, QStringList({"Zincados=000002"}));
    abrir({{"ID_Empresa_do_Filtro", 3}}, [&](TfrmArvore_de_Qualidades &w) { arvore = nos(w); });
    // The fixture has no groups for company 3. The list still held Zincados from the run before,
    // so finding it empty shows that this run replaced it.
    EXPECT_TRUE(arvore.isEmpty());
}

TEST_F(ArvoreQualidades, DoubleClicks_ChooseOrRefuseByLevelAndTheOpenersRules)
{
    // One double click: the path to the node, the two rules set by the opener, the refusal message
    // or null, and the outputs expected afterwards.
    struct Caso {
        QStringList caminho;
        bool naoGrupo, subgrupo;
        const char *mensagem; // refused: the dialog stays open
        int grupo, sub, qualidade;
        const char *texto;
    };
    // A refused node leaves the three ids at 0 but still puts its text in the description, so an
    // opener has to go by the ids or the dialog's result. An accepted node fills the ids of its
    // own level and those above it and leaves the lower ones at 0: Trefilados gives 1, 4, 0. A
    // quality is accepted even where groups and subgroups are both refused.
    const Caso casos[] = {
        {{"Zincados"}, true, true, "Não é permitida a seleção de um Grupo de Qualidades!", 0, 0, 0, "Zincados"},
        {{"Aços & Ligas", "Trefilados"}, false, false, "Não é permitida a seleção de um Subgrupo de Qualidades!", 0, 0, 0, "Trefilados"},
        {{"Aços & Ligas", "Trefilados", "SAE 1008"}, true, false, nullptr, 1, 4, 7, "SAE 1008"},
        {{"Aços & Ligas", "Laminados", "SAE 1008"}, true, false, nullptr, 1, 3, 7, "SAE 1008"},
        {{"Aços & Ligas", "Trefilados"}, true, true, nullptr, 1, 4, 0, "Trefilados"},
        {{"Aços & Ligas"}, false, false, nullptr, 1, 0, 0, "Aços & Ligas"},
    };
    for (const Caso &c : casos) {
        // Names the path in a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.caminho.join(QLatin1Char('/')).toStdString());
        // Expected before the dialog opens, because the message appears during the double click.
        if (c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        const QVariantMap saidas = abrir({{"Nao_Permitir_Selecao_de_Grupo", c.naoGrupo}, {"Permitir_Selecao_de_SubGrupo", c.subgrupo}},
                                         [&](TfrmArvore_de_Qualidades &w) {
                                             selectPath(w.tree(), c.caminho);
                                             doubleClickCurrent(w.tree());
                                             // A refusal leaves the dialog visible, while an
                                             // accepted choice has already closed it when the
                                             // double click returns.
                                             EXPECT_EQ(w.isVisible(), c.mensagem != nullptr);
                                             EXPECT_EQ(w.Descricao_Grupo_SubGrupo_ou_Qualidade, QString::fromUtf8(c.texto));
                                         });
        messages.verify();
        EXPECT_EQ(saidas.value("ID_Qualidade_Material_Grupo").toInt(), c.grupo);
        EXPECT_EQ(saidas.value("ID_Qualidade_Material_SubGrupo").toInt(), c.sub);
        EXPECT_EQ(saidas.value("ID_Qualidade_Material").toInt(), c.qualidade);
        EXPECT_EQ(saidas.value("Descricao_Grupo_SubGrupo_ou_Qualidade").toString(), QString::fromUtf8(c.texto));
    }
}

TEST_F(ArvoreQualidades, ClosedWithoutAChoiceOrDoubleClickOnNoNode_LeavesEveryIdAtZero)
{
    const QVariantMap saidas = abrir({}, [](TfrmArvore_de_Qualidades &w) {
        // Both the selection and the current item are cleared, so that no node is left for the
        // double click to fall back on. The invalid index stands for a click on the empty area,
        // which must neither choose nor close.
        w.tree()->clearSelection();
        w.tree()->setCurrentItem(nullptr);
        doubleClick(w.tree(), QModelIndex());
        EXPECT_TRUE(w.isVisible());
        w.reject();
    });
    // Zero in each id is how an opener recognises that nothing was chosen.
    for (const char *saida : {"ID_Qualidade_Material_Grupo", "ID_Qualidade_Material_SubGrupo", "ID_Qualidade_Material"})
        EXPECT_EQ(saidas.value(QString::fromLatin1(saida)).toInt(), 0) << saida;
    EXPECT_TRUE(saidas.value("Descricao_Grupo_SubGrupo_ou_Qualidade").toString().isEmpty());
}

// The windows of the stock area that offered "not available yet" now open the picker.
TEST_F(ArvoreQualidades, Callers_BalanceFilterAndConsumptionFilter_TakeWhatThePickerChose)
{
    TfrmProcura_Saldos_em_Estoque saldos(&session.main());
    // The options are set before the window is shown.
    saldos.Procura_Com_Saldo = true;
    saldos.Somente_Materiais_Produtivos = true;
    showWindow(&saldos);
    {
        Modals modals;
        modals.expect<TfrmArvore_de_Qualidades>("frmArvore_de_Qualidades", [](TfrmArvore_de_Qualidades &w) {
            EXPECT_TRUE(w.Permitir_Selecao_de_SubGrupo) << "the balance filter allows subgroups";
            selectPath(w.tree(), {"Aços & Ligas", "Laminados"});
            doubleClickCurrent(w.tree());
        });
        // The click opens the picker, so the script above must already be registered. The inner
        // block ends the life of this Modals before the next window registers its own.
        click(saldos.btnBuscarQualidade);
    }
    // A subgroup was chosen, so the group and subgroup ids arrive and the quality stays 0.
    EXPECT_EQ(saldos.ID_Grupo_de_Qualidade_Selecionada, 1);
    EXPECT_EQ(saldos.ID_SubGrupo_de_Qualidade_Selecionada, 3);
    EXPECT_EQ(saldos.ID_Qualidade_Selecionada, 0);

    TfrmProcura_Consumo_Material_Por_Cliente consumo(&session.main());
    showWindow(&consumo);
    {
        Modals modals;
        modals.expect<TfrmArvore_de_Qualidades>("frmArvore_de_Qualidades", [](TfrmArvore_de_Qualidades &w) {
            selectPath(w.tree(), {"Aços & Ligas", "Trefilados", "DC04"});
            doubleClickCurrent(w.tree());
        });
        click(consumo.btnBuscarQualidade);
    }
    // The group comes along with the chosen quality, and the edit shows the quality's own
    // description, not its path.
    EXPECT_EQ(consumo.ID_Grupo_de_Qualidade_Selecionada, 1);
    EXPECT_EQ(consumo.ID_Qualidade_Selecionada, 10);
    EXPECT_EQ(consumo.edtQualidade->text(), "DC04");
}

TEST_F(ArvoreQualidades, Caller_ProductSearchAsPicker_RefusesGroups_TakesTheQuality)
{
    // Goes through a refusal and a valid choice in the same dialog, to show that a refused group
    // leaves the picker usable.
    TfrmCE_Procura_Produto procura(&session.main());
    procura.Procura_Com_Grid = true;
    showWindow(&procura);
    Modals modals;
    modals.expect<TfrmArvore_de_Qualidades>("frmArvore_de_Qualidades", [&](TfrmArvore_de_Qualidades &w) {
        // Company 1 has two groups, but the search passes on its product group, so only "Aços &
        // Ligas" remains.
        EXPECT_EQ(w.tree()->topLevelItemCount(), 1) << "the search's product group only";
        selectPath(w.tree(), {"Aços & Ligas"});
        messages.expect(Information, "Não é permitida a seleção de um Grupo de Qualidades!");
        doubleClickCurrent(w.tree());
        // Checked before the next double click, so the message is tied to the group and not to the
        // quality.
        messages.verify();
        selectPath(w.tree(), {"Aços & Ligas", "Trefilados", "SAE 1008"});
        doubleClickCurrent(w.tree());
    });
    click(procura.btnBuscar_Qualidade);
    modals.verify();
    // The ids come from the second double click; the refused one left nothing behind in the search
    // window.
    EXPECT_EQ(procura.ID_Grupo_de_Qualidade_Selecionada, 1);
    EXPECT_EQ(procura.ID_Qualidade_Selecionada, 7);
    EXPECT_EQ(procura.editDescricao_Qualidade->text(), "SAE 1008");
}
