/*
 * Keeps the quality subgroups of the current company and lets the user link qualities to the
 * selected one. Opening or scrolling the main dataset calls Carregar_Qualidades, which fills a
 * list of linked and a list of unlinked qualities for the key given by Subgrupo_Atual. The two
 * buttons send a link change at once, apart from saving the record, and then load both lists
 * again. It is the counterpart of the quality window, which edits the same links from the other
 * side.
 */
#include "client/quality/UfrmCQ_Qualidade_Material_SubGrupo.h"

#include "client/quality/Vinculo_SubGrupo_Qualidade.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DualGrids.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

// Follows the order the events depend on: the group lookup, the fields and controls, the two
// lists, the handlers, and the main dataset last.
TfrmCQ_Qualidade_Material_SubGrupo::TfrmCQ_Qualidade_Material_SubGrupo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCQ_Qualidade_Material_SubGrupo"));
    setWindowTitle(QStringLiteral("Cadastro de SubGrupos de Qualidades"));
    Atalhos_Somente_Habilitados = true;
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    Abrir_Tabela(cdsCQ_Qualidade_Material_Grupo, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Qualidade_Material_Grupo"),
                 QStringLiteral("Select * From CQ_Qualidade_Material_Grupo Where ID_Empresa = ") + empresa
                     + QStringLiteral(" Order By Descr_Qualidade_Mat_Grupo"));

    auto form = Formulario(cdsCQ_Qualidade_Material_SubGrupo);
    // Declared without a control, unlike the edits below; being required, it depends on
    // onNewRecord for its value.
    form.field({"ID_Qualidade_Material_SubGrupo", "Código", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"Descr_Qualid_Mat_SubGrupo", "Descrição", vx::FieldType::String, 200, vx::Required});
    form.lookup({"ID_Qualidade_Material_Grupo", "Grupo de Qualidade", vx::FieldType::Integer, 0, vx::Required},
                cdsCQ_Qualidade_Material_Grupo, QStringLiteral("ID_Qualidade_Material_Grupo"), QStringLiteral("Descr_Qualidade_Mat_Grupo"));
    form.edit({"Ordem_no_Grupo_Qualidade", "Ordem no Grupo de Qualidade", vx::FieldType::Integer});

    for (vx::ClientDataSet *lista : {&cdsQualidades_Selecionadas, &cdsQualidades_Disponiveis})
        vx::declareFields(*lista, {{"ID_Qualidade_Material", "Código", vx::FieldType::Integer},
                                   {"Descricao_Qualidade_Material", "Descrição", vx::FieldType::String, 50}});
    dsQualidades_Selecionadas.setDataSet(&cdsQualidades_Selecionadas);
    dsQualidades_Disponiveis.setDataSet(&cdsQualidades_Disponiveis);
    // Typing in the grids must not start an edit, since links change only through the buttons.
    dsQualidades_Selecionadas.setAutoEdit(false);
    dsQualidades_Disponiveis.setAutoEdit(false);
    const vx::DualGrids listas = vx::addDualGrids(
        form.layout(),
        {QStringLiteral("grpDisponiveis"), QStringLiteral("DBGDisponiveis"), QStringLiteral("Qualidades Disponíveis:"),
         &dsQualidades_Disponiveis},
        {QStringLiteral("grpSelecionadas"), QStringLiteral("DBGSelecionadas"), QStringLiteral("Qualidades Selecionadas:"),
         &dsQualidades_Selecionadas},
        [this] { btnAdicionarClick(); }, [this] { btnRemoverClick(); });
    DBGDisponiveis = listas.disponiveis;
    DBGSelecionadas = listas.selecionados;
    btnAdicionar = listas.btnAdicionar;
    btnRemover = listas.btnRemover;
    for (vx::DBGrid *grade : {DBGDisponiveis, DBGSelecionadas})
        grade->setColumns({vx::DBGridColumn{QStringLiteral("Descricao_Qualidade_Material")}});

    // The key is the highest of the table plus one, 1 for the first subgroup.
    cdsCQ_Qualidade_Material_SubGrupo.onNewRecord = [](vx::ClientDataSet &ds) {
        // The maximum is taken over the whole table, not just this company, because the key is
        // shared by all of them. A highest key of 17 gives 18.
        const QString proximo = Select_Generico_Valor_SCQ(
            QStringLiteral("Select IsNull(Max(ID_Qualidade_Material_SubGrupo), 0) + 1 From CQ_Qualidade_Material_SubGrupo"));
        ds.fieldByName(QStringLiteral("ID_Qualidade_Material_SubGrupo"))->setAsInteger(proximo.trimmed().toLongLong());
    };
    // Scrolling covers moves between subgroups; opening covers the first display and an empty
    // list.
    cdsCQ_Qualidade_Material_SubGrupo.afterScroll = [this](vx::ClientDataSet &) { Carregar_Qualidades(); };
    cdsCQ_Qualidade_Material_SubGrupo.afterOpen = [this](vx::ClientDataSet &) { Carregar_Qualidades(); };
    // The statement reaches the company through the group, so only subgroups whose group belongs
    // to the current company are listed.
    Abrir_Cadastro(QStringLiteral("SCQ"), QStringLiteral("dspCQ_Qualidade_Material_SubGrupo"),
                   QStringLiteral("Select * From CQ_Qualidade_Material_SubGrupo Where ID_Qualidade_Material_Grupo In "
                                  "(Select ID_Qualidade_Material_Grupo From CQ_Qualidade_Material_Grupo Where ID_Empresa = ")
                       + empresa + QStringLiteral(")"));
}

TfrmCQ_Qualidade_Material_SubGrupo::~TfrmCQ_Qualidade_Material_SubGrupo()
{
    // The child grids outlive the members of this window, as the base class destroys them later.
    // The sources are detached while the datasets still exist.
    dsQualidades_Selecionadas.setDataSet(nullptr);
    dsQualidades_Disponiveis.setDataSet(nullptr);
}

// Gives 0 when the dataset is closed or empty or the key is null; the buttons do nothing in that
// case.
int TfrmCQ_Qualidade_Material_SubGrupo::Subgrupo_Atual() const
{
    const vx::ClientDataSet &ds = cdsCQ_Qualidade_Material_SubGrupo;
    if (!ds.active() || ds.isEmpty())
        return 0;
    const vx::Field *id = ds.fieldByName(QStringLiteral("ID_Qualidade_Material_SubGrupo"));
    return id->isNull() ? 0 : int(id->asInteger());
}

// Both lists show only available qualities of the current company. A linked quality that has been
// made unavailable therefore appears in neither, though its link row remains. With subgroup 0 no
// link matches, so the first list is empty and the second holds all the available qualities.
void TfrmCQ_Qualidade_Material_SubGrupo::Carregar_Qualidades()
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString subgrupo = vx::sqlNumber(Subgrupo_Atual());
    Abrir_Lista_Qualidade(cdsQualidades_Selecionadas, QStringLiteral("dspCQ_Qualidade_Material"),
                          QStringLiteral("Select B.ID_Qualidade_Material, B.Descricao_Qualidade_Material"
                                         "  From CQ_Qualidade_Material_SubGrupo_Material A, CQ_Qualidade_Material B"
                                         " Where B.ID_Qualidade_Material = A.ID_Qualidade_Material"
                                         "   and A.ID_Qualidade_Material_SubGrupo = ")
                              + subgrupo + QStringLiteral("   and B.ID_Empresa = ") + empresa
                              + QStringLiteral("   and B.Qualidade_Disponivel = 'S' Order By B.Descricao_Qualidade_Material"));
    // The complement of the query above: the same company and availability conditions, without the
    // qualities already linked to this subgroup. The conditions of the two statements must change
    // together, or a quality could show in both lists or drop out of them.
    Abrir_Lista_Qualidade(cdsQualidades_Disponiveis, QStringLiteral("dspCQ_Qualidade_Material"),
                          QStringLiteral("Select ID_Qualidade_Material, Descricao_Qualidade_Material From CQ_Qualidade_Material"
                                         " Where ID_Empresa = ")
                              + empresa
                              + QStringLiteral("   and Qualidade_Disponivel = 'S'"
                                               "   and ID_Qualidade_Material Not In (Select ID_Qualidade_Material"
                                               " From CQ_Qualidade_Material_SubGrupo_Material Where ID_Qualidade_Material_SubGrupo = ")
                              + subgrupo + QStringLiteral(") Order By Descricao_Qualidade_Material"));
}

void TfrmCQ_Qualidade_Material_SubGrupo::btnAdicionarClick()
{
    // Without a current row in the list there would be no quality key to read.
    if (Subgrupo_Atual() < 1 || cdsQualidades_Disponiveis.isEmpty())
        return;
    // The quality comes first and the subgroup second here too, as in the quality window; only the
    // last argument differs between the two.
    Enviar_Vinculo_SubGrupo_Qualidade(int(cdsQualidades_Disponiveis.fieldByName(QStringLiteral("ID_Qualidade_Material"))->asInteger()),
                                      Subgrupo_Atual(), true, TOrdem_Vinculo::SubGrupo_Primeiro);
    // Reading both lists again moves the quality across and keeps a second click from sending the
    // same link.
    Carregar_Qualidades();
}

void TfrmCQ_Qualidade_Material_SubGrupo::btnRemoverClick()
{
    if (Subgrupo_Atual() < 1 || cdsQualidades_Selecionadas.isEmpty())
        return;
    // Removing asks first, while adding does not. Both names are filled in with one call, so a
    // percent sign in a description cannot be taken for a placeholder.
    if (!vx::confirm(QStringLiteral("Deseja realmente eliminar a Qualidade %1 do SubGrupo %2 ?")
                         .arg(cdsQualidades_Selecionadas.fieldByName(QStringLiteral("Descricao_Qualidade_Material"))->asString().trimmed(),
                              cdsCQ_Qualidade_Material_SubGrupo.fieldByName(QStringLiteral("Descr_Qualid_Mat_SubGrupo"))->asString().trimmed())))
        return;
    // False removes the link; the quality and the subgroup themselves stay.
    Enviar_Vinculo_SubGrupo_Qualidade(int(cdsQualidades_Selecionadas.fieldByName(QStringLiteral("ID_Qualidade_Material"))->asInteger()),
                                      Subgrupo_Atual(), false, TOrdem_Vinculo::SubGrupo_Primeiro);
    Carregar_Qualidades();
}

void registerWindows_UfrmCQ_Qualidade_Material_SubGrupo()
{
    // The registered name repeats the class name as text and must be changed along with it.
    vx::registerWindow<TfrmCQ_Qualidade_Material_SubGrupo>(QStringLiteral("TfrmCQ_Qualidade_Material_SubGrupo"));
}
