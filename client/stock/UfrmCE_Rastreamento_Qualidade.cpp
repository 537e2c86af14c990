/*
 * Lists the material qualities a lot has had, each with the date it first appears in the lot's
 * snapshots. The constructor strips the register window down to its grid and opens the dataset
 * with a query that matches no lot. FormShow then takes the inputs, builds the real query from
 * them and reopens the same dataset, so the inputs must be set before the window is shown.
 */
#include "client/stock/UfrmCE_Rastreamento_Qualidade.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QTabWidget>
#include <QToolButton>

namespace {

// One row comes out per quality description, with its earliest date. Snapshots with quality A on
// day 1, B on day 5 and A again on day 9 give A day 1 and B day 5; the return to A is not listed.
// %4 leaves out one quality, and snapshots without a matching quality record drop out through the
// join.
const QString kSentenca = QStringLiteral(
    "Select Min(A.Incl_SS_CE_Lote) As Incl_SS_CE_Lote, B.Descricao_Qualidade_Material"
    "  From SnapShot_CE_Lote A, CQ_Qualidade_Material B"
    "  Where B.ID_Empresa = A.ID_Empresa and B.ID_Qualidade_Material = A.ID_Qualid_Material"
    "    and A.ID_Empresa = %1 and A.Serie_Lote = %2 and A.ID_Lote = %3 and A.ID_Qualid_Material <> %4"
    "  Group By B.Descricao_Qualidade_Material"
    "  Order By Min(A.Incl_SS_CE_Lote), B.Descricao_Qualidade_Material");

} // namespace

TfrmCE_Rastreamento_Qualidade::TfrmCE_Rastreamento_Qualidade(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCE_Rastreamento_Qualidade"));
    setWindowTitle(QStringLiteral("Rastreamento da Qualidade"));
    resize(520, 360);
    auto form = Formulario(cdsSnapShot_CE_Lote);
    form.field({"Incl_SS_CE_Lote", "Data Modif. Qualidade", vx::FieldType::DateTime});
    form.field({"Descricao_Qualidade_Material", "Qualidade", vx::FieldType::String, 50});
    // Nothing but the list: no editing, no filter; navigation and print stay.
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnconfirmar, btnCancelar, btnFiltrar})
        b->setVisible(false);
    btnImprimir->setVisible(true);
    Atalhos_Somente_Habilitados = true;
    tbsTabela->setProperty("Tag", 1);
    tbsFormulario->setProperty("Tag", 1);
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsFormulario), false);
    // Company 0: nothing is read before the lot is known.
    Abrir_Cadastro(QStringLiteral("SCE"), QStringLiteral("dspSnapShot_CE_Lote"), kSentenca.arg(QStringLiteral("0"), QStringLiteral("''"),
                                                                                            QStringLiteral("0"), QStringLiteral("0")));
}

QString TfrmCE_Rastreamento_Qualidade::Sentenca_Qualidades() const
{
    // The four values go in with a single arg call, so a percent sign followed by a digit inside
    // the series is not taken for a placeholder.
    return kSentenca.arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote.trimmed()), vx::sqlNumber(ID_Lote),
                         vx::sqlNumber(ID_Qualid_Material));
}

void TfrmCE_Rastreamento_Qualidade::FormShow()
{
    // The properties are taken first because the query is built from these members.
    vx::takeProperty(this, "ID_Qualid_Material", ID_Qualid_Material);
    vx::takeProperty(this, "Serie_Lote", Serie_Lote);
    vx::takeProperty(this, "ID_Lote", ID_Lote);
    Sentenca_SQL_Atual = Sentenca_Qualidades();
    Reabrir_Tabela(cdsSnapShot_CE_Lote, Sentenca_SQL_Atual);
    TfrmPadraoCadastro::FormShow();
    // Set after the base class has run, so the grid page is the one in front whatever page the
    // base chose.
    pcPadrao->setCurrentWidget(tbsTabela);
}

void TfrmCE_Rastreamento_Qualidade::Navegar(bool Yesno)
{
    // The base call comes first; the buttons are then disabled again, overriding any state it gave
    // them on this move.
    TfrmPadraoCadastro::Navegar(Yesno);
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnconfirmar, btnCancelar, btnFiltrar})
        b->setEnabled(false);
}

// Empty on purpose: the form page is hidden, so a double click on a row has no detail to open.
void TfrmCE_Rastreamento_Qualidade::DBGPadraoDblClick() {}

void registerWindows_UfrmCE_Rastreamento_Qualidade()
{
    vx::registerWindow<TfrmCE_Rastreamento_Qualidade>(QStringLiteral("TfrmCE_Rastreamento_Qualidade"));
}
