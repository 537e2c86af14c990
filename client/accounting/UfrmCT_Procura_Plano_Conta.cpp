/*
 * Lists the accounts of one company and hands the chosen code or codes back to the caller. The
 * constructor just builds the controls; each showing reads the inputs, composes the select and
 * sorts by code. The title click changes the ordered column, which is also the one the search box
 * looks in. A double click or Enter picks one account, the return button collects the marked ones,
 * and both refuse totalling accounts when the caller bars them. Closing goes through done, which
 * publishes the outputs as properties.
 */
#include "client/accounting/UfrmCT_Procura_Plano_Conta.h"

#include "client/accounting/Conta_Contabil.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Shared by the single choice and the walk over the marked accounts.
const QString kContaTotalizadoraRecusada = QStringLiteral("Não é possível selecionar uma Conta Contábil Totalizadora");

} // namespace

// No query runs here: the caller sets the inputs after construction, so loading waits for
// FormShow.
TfrmCT_Procura_Plano_Conta::TfrmCT_Procura_Plano_Conta(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Procura_Plano_Conta"));
    setWindowTitle(QStringLiteral("Procurar Plano de Contas"));
    resize(720, 480);
    cdsCT_Plano_Conta.setColumnLabels({{"ID_Empresa", "Empresa"}});
    dsCT_Plano_Conta.setDataSet(&cdsCT_Plano_Conta);
    // The list is for choosing alone, so neither the data source nor the grid may start an edit.
    dsCT_Plano_Conta.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto topo = form.row();
    auto ordem = topo.group(QStringLiteral("grpOrdenado_por"), QStringLiteral("Ordenado por:"));
    grpOrdenado_por = static_cast<QGroupBox *>(ordem.container());
    lblCampo_Ordenado = ordem.label(QStringLiteral("lblCampo_Ordenado"), QStringLiteral("Conta Contábil"));
    auto busca = topo.group(QStringLiteral("grpBusca"), QStringLiteral("Buscar no campo ordenado:"));
    edtBusca = busca.add(QStringLiteral("edtBusca"), new QLineEdit, QStringLiteral("Buscar no campo ordenado:"));
    connect(edtBusca, &QLineEdit::textChanged, this, [this] { vx::guarded([this] { edtBuscaChange(); }); });

    dbgPlano_Conta = form.add(QStringLiteral("dbgPlano_Conta"), new vx::DBGrid(&dsCT_Plano_Conta), QStringLiteral("Contas Contábeis"));
    dbgPlano_Conta->setReadOnly(true);
    dbgPlano_Conta->setColumns({{QStringLiteral("ID_Conta_Contabil"), QStringLiteral("Conta Contábil")},
                                {QStringLiteral("Descricao_Conta_Contabil"), QStringLiteral("Descrição")},
                                {QStringLiteral("Tipo_de_Conta_Contabil"), QStringLiteral("Tipo de Conta")}});
    dbgPlano_Conta->onTitleClick = [this](vx::Field *f) { dbgPlano_ContaTitleClick(f); };
    dbgPlano_Conta->onDoubleClick = [this] { dbgPlano_ContaDblClick(); };
    // The grid's keys pass through eventFilter first, which is how Enter is caught before the grid
    // or the dialog handles it.
    dbgPlano_Conta->installEventFilter(this);

    btnRetornar_Contas = form.button(QStringLiteral("btnRetornar_Contas"), QStringLiteral("&Retornar Contas"),
                                     [this] { btnRetornar_ContasClick(); });
    btnRetornar_Contas->setAutoDefault(false);
    btnRetornar_Contas->setVisible(false);
}

void TfrmCT_Procura_Plano_Conta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Loading on those would reset the order and the current row in the middle of a
    // search.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// Enter in the grid chooses, as the double click does; it never reaches the dialog's buttons.
bool TfrmCT_Procura_Plano_Conta::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dbgPlano_Conta && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // With multiple selection the double-click handler returns at once, so Enter is
            // swallowed there without effect.
            vx::guarded([this] { dbgPlano_ContaDblClick(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Inputs set as properties by an opener that does not link this area.
void TfrmCT_Procura_Plano_Conta::Ler_Entradas()
{
    vx::takeProperty(this, "Permitir_Multipla_Selecao_de_Contas_Contabeis", Permitir_Multipla_Selecao_de_Contas_Contabeis);
    vx::takeProperty(this, "Permitir_Selecao_de_Contas_Contabeis_Totalizadoras", Permitir_Selecao_de_Contas_Contabeis_Totalizadoras);
    vx::takeProperty(this, "Condicao_Especifica", Condicao_Especifica);
    vx::takeProperty(this, "ID_Empresa_Selecionada", ID_Empresa_Selecionada);
}

// Runs at each showing, so a dialog shown again with other inputs gets a new select. The inputs
// must be read first, as the selection mode, the company and the conditions all depend on them.
void TfrmCT_Procura_Plano_Conta::FormShow()
{
    Ler_Entradas();
    const bool multipla = Permitir_Multipla_Selecao_de_Contas_Contabeis;
    dbgPlano_Conta->setMultiSelect(multipla);
    btnRetornar_Contas->setVisible(multipla);
    dbgPlano_Conta->setMinimumHeight(multipla ? 0 : 360);

    const int empresa = ID_Empresa_Selecionada > 0 ? ID_Empresa_Selecionada : frmMain->Empresa_Atual;
    // The letters are turned into words under the column's own name, so the Tipo_de_Conta_Contabil
    // output is "Devedora" for 'D' and never the letter. The caller's condition is joined as it
    // stands, which is why it must bring its own leading " and ".
    QString sentenca = QStringLiteral("Select ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil,"
                                      "       Case When Tipo_de_Conta_Contabil = 'D' Then 'Devedora'"
                                      "            When Tipo_de_Conta_Contabil = 'C' Then 'Credora' Else '' End"
                                      " as Tipo_de_Conta_Contabil"
                                      "  From CT_Plano_Conta  Where ID_Empresa = ")
                       + vx::sqlNumber(empresa) + Condicao_Especifica;
    // This goes by the account's own flag. An account marked 'L' can still be named by others as
    // their totalling account, so the choice is tested again through Conta_Totalizadora.
    if (!Permitir_Selecao_de_Contas_Contabeis_Totalizadoras)
        sentenca += QStringLiteral("  and Lancamento_ou_Totalizadora = 'L'");
    // An active dataset means the dialog was shown before, and it is reopened with the new select.
    if (cdsCT_Plano_Conta.active())
        Reabrir_Tabela(cdsCT_Plano_Conta, sentenca);
    else
        Abrir_Tabela(cdsCT_Plano_Conta, QStringLiteral("Geral"), QStringLiteral("dspCT_Plano_Conta"), sentenca);
    // Captions for the ordering label (the grid sizes its columns from the fields).
    for (int i = 0; i < 3; ++i)
        if (vx::Field *f = dbgPlano_Conta->fieldAt(i))
            f->setDisplayLabel(dbgPlano_Conta->columnAt(i)->title);

    edtBusca->setFocus();
    // Each showing goes back to ordering by code; the field name, the sort and the label are set
    // together so that the search looks in the column the user sees named.
    Campo_Ordenado = QStringLiteral("ID_Conta_Contabil");
    vx::DBGrid::sortByField(cdsCT_Plano_Conta.fieldByName(Campo_Ordenado));
    lblCampo_Ordenado->setText(QStringLiteral("Conta Contábil"));
    cdsCT_Plano_Conta.first();
}

void TfrmCT_Procura_Plano_Conta::dbgPlano_ContaTitleClick(vx::Field *Campo)
{
    // When the sort is refused, the search column and the label must stay as they are, or they
    // would no longer match the order of the list.
    if (!vx::DBGrid::sortByField(Campo))
        return;
    Campo_Ordenado = Campo->fieldName();
    lblCampo_Ordenado->setText(Campo->displayLabel());
}

// The first row whose ordered column begins with the text, case ignored; the list is never
// filtered, and no match leaves the current row where it was.
void TfrmCT_Procura_Plano_Conta::edtBuscaChange()
{
    if (!cdsCT_Plano_Conta.active() || cdsCT_Plano_Conta.isEmpty())
        return;
    // Surrounding blanks do not count, and a text of blanks alone goes back to the first row.
    const QString texto = edtBusca->text().trimmed();
    if (texto.isEmpty())
        cdsCT_Plano_Conta.first();
    else
        dbgPlano_Conta->locatePrefix(Campo_Ordenado, texto);
}

// Whether some account names the code as its totalling account. The count runs over every
// company's chart, not only the listed one.
bool TfrmCT_Procura_Plano_Conta::Conta_Totalizadora(const QString &Codigo)
{
    // The count arrives as text: "3" gives true, while "0" or an empty reply converts to 0 and
    // gives false.
    return Select_Generico_Valor_SCT(QStringLiteral("Select Count(*) as Conta_Totalizadora  From CT_Plano_Conta  Where ID_Conta_Totalizadora = ")
                                     + vx::sqlText(Codigo))
               .toLongLong()
           > 0;
}

// Takes the current row as the single choice. It does nothing with multiple selection, where the
// return button is the way out, nor on an empty list.
void TfrmCT_Procura_Plano_Conta::dbgPlano_ContaDblClick()
{
    if (Permitir_Multipla_Selecao_de_Contas_Contabeis || !cdsCT_Plano_Conta.active() || cdsCT_Plano_Conta.isEmpty())
        return;
    const QString codigo = cdsCT_Plano_Conta.fieldByName(QStringLiteral("ID_Conta_Contabil"))->asString();
    // The query runs just when totalling accounts are barred; a refusal leaves the dialog open for
    // another choice.
    if (!Permitir_Selecao_de_Contas_Contabeis_Totalizadoras && Conta_Totalizadora(codigo)) {
        vx::information(kContaTotalizadoraRecusada);
        return;
    }
    // The outputs must be filled before accept, since that call leads to done, which copies them
    // into the properties.
    ID_Conta_Contabil = codigo;
    Descricao_Conta_Contabil = cdsCT_Plano_Conta.fieldByName(QStringLiteral("Descricao_Conta_Contabil"))->asString();
    Tipo_de_Conta_Contabil = cdsCT_Plano_Conta.fieldByName(QStringLiteral("Tipo_de_Conta_Contabil"))->asString();
    accept();
}

// The marked accounts in the list's order; a refused totalling account stops the walk with
// the dialog open, and the next press starts anew.
void TfrmCT_Procura_Plano_Conta::btnRetornar_ContasClick()
{
    // A walk refused earlier may have left codes here, and they would otherwise be joined to the
    // new ones.
    ID_Conta_Contabil.clear();
    if (cdsCT_Plano_Conta.active() && !cdsCT_Plano_Conta.isEmpty()) {
        const vx::Bookmark atual = cdsCT_Plano_Conta.bookmark();
        // Keeps the grid from following the cursor through the marked rows; the bookmark taken
        // above brings it back afterwards.
        cdsCT_Plano_Conta.disableControls();
        bool recusada = false;
        for (const vx::Bookmark marcada : dbgPlano_Conta->selectedBookmarks()) {
            cdsCT_Plano_Conta.gotoBookmark(marcada);
            const QString codigo = cdsCT_Plano_Conta.fieldByName(QStringLiteral("ID_Conta_Contabil"))->asString();
            if (!Permitir_Selecao_de_Contas_Contabeis_Totalizadoras && Conta_Totalizadora(codigo)) {
                recusada = true;
                break;
            }
            // A comma goes in only between codes: marking 101 and 205 gives "101,205". The second
            // test avoids a doubled comma should a code have added nothing.
            if (!ID_Conta_Contabil.isEmpty() && !ID_Conta_Contabil.endsWith(QLatin1Char(',')))
                ID_Conta_Contabil += QLatin1Char(',');
            ID_Conta_Contabil += Conta_Contabil_Inteira(codigo);
        }
        // After a refusal the cursor stays on the refused account, and the controls are enabled
        // before the message, so the grid can show which one it was.
        if (!recusada)
            cdsCT_Plano_Conta.gotoBookmark(atual);
        cdsCT_Plano_Conta.enableControls();
        if (recusada) {
            vx::information(kContaTotalizadoraRecusada);
            return;
        }
    }
    // With nothing marked the dialog is still accepted, with an empty code, which callers read as
    // no choice.
    accept();
}

// Closed without choosing, the outputs are empty, whatever a refused walk had gathered.
void TfrmCT_Procura_Plano_Conta::done(int result)
{
    // Both accept and reject arrive here, so this is the one place where an abandoned choice is
    // wiped.
    if (result != QDialog::Accepted) {
        ID_Conta_Contabil.clear();
        Descricao_Conta_Contabil.clear();
        Tipo_de_Conta_Contabil.clear();
    }
    // Set before the base class ends the dialog, so that the properties are ready when the modal
    // call returns to the opener.
    setProperty("ID_Conta_Contabil", ID_Conta_Contabil);
    setProperty("Descricao_Conta_Contabil", Descricao_Conta_Contabil);
    setProperty("Tipo_de_Conta_Contabil", Tipo_de_Conta_Contabil);
    QDialog::done(result);
}

// Registered by name for openers that use the properties in place of the class itself.
void registerWindows_UfrmCT_Procura_Plano_Conta()
{
    vx::registerWindow<TfrmCT_Procura_Plano_Conta>(QStringLiteral("TfrmCT_Procura_Plano_Conta"));
}
