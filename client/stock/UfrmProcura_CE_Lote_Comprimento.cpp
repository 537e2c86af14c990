/*
 * Lets the user narrow the lot lengths register and turns the choice into one select text. The
 * constructor builds the fields and loads the warehouse list. Leaving the lot field splits the
 * typed lot into two hidden edits, and the third party comes from a separate search window. The
 * filter button splits the lot again, appends a condition for each criterion to the base select,
 * stores the text and accepts. Accepting runs done(), which copies the text to a dynamic property,
 * so code that holds the dialog only as a QWidget can read it.
 */
#include "client/stock/UfrmProcura_CE_Lote_Comprimento.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/Lote_Digitado.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVariantList>

QString Sentenca_Base_Lote_Comprimento()
{
    // Distinct folds the many length records of a lot into one row per lot, warehouse and third
    // party. The joins are inner, so a record without its third party or its lot row does not
    // show. The Where clause is already open, which is why later conditions can simply start with
    // "and".
    return QStringLiteral("Select Distinct A.ID_Empresa, A.Serie_Lote, A.ID_Lote, A.ID_Almoxarifado, A.ID_Terceiro,"
                          " %1 As Numero_de_Lote, B.Razao_Social, C.Descricao_Lote"
                          "  From CE_Lote_Comprimento A, PG_Terceiro B, CE_Lote C"
                          "  Where B.ID_Terceiro = A.ID_Terceiro"
                          "    and C.ID_Empresa = A.ID_Empresa    and C.Serie_Lote = A.Serie_Lote    and C.ID_Lote = A.ID_Lote"
                          "    and A.ID_Empresa = %2")
        .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("A.Serie_Lote"), QStringLiteral("A.ID_Lote")), vx::sqlNumber(frmMain->Empresa_Atual));
}

TfrmProcura_CE_Lote_Comprimento::TfrmProcura_CE_Lote_Comprimento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_CE_Lote_Comprimento"));
    setWindowTitle(QStringLiteral("Procura de Lotes/Comprimentos"));

    vx::FormBuilder form(this);
    edtLote = form.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote"));
    // Without this filter the hidden series and number would be filled only when the filter button
    // is pressed.
    edtLote->installEventFilter(this);
    edtSerie_Lote = new QLineEdit(this);
    edtSerie_Lote->setObjectName(QStringLiteral("edtSerie_Lote"));
    edtSerie_Lote->hide();
    edtID_Lote = new QLineEdit(this);
    edtID_Lote->setObjectName(QStringLiteral("edtID_Lote"));
    edtID_Lote->hide();
    dblkPG_Almoxarifado = form.field(QStringLiteral("Almoxarifado"), QStringLiteral("dblkPG_Almoxarifado"), new vx::DBLookupComboBox);
    // The combo is bound to the dataset while it is still closed; the rows arrive with
    // Abrir_Tabela at the end of the constructor.
    dblkPG_Almoxarifado->setListSource(&cdsPG_Almoxarifado);
    dblkPG_Almoxarifado->setLookupField(QStringLiteral("ID_Almoxarifado"));
    dblkPG_Almoxarifado->setLookupDisplay(QStringLiteral("Nome_Almoxarifado"));
    auto terceiro = form.row();
    edtTerceiro = terceiro.field<QLineEdit>(QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"));
    edtTerceiro->setReadOnly(true);
    btnProc_Terceiro = terceiro.button(QStringLiteral("btnProc_Terceiro"), QStringLiteral("..."),
                                       [this] { vx::guarded([this] { btnProc_TerceiroClick(); }); });
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { vx::guarded([this] { btnFiltrarClick(); }); });

    Abrir_Tabela(cdsPG_Almoxarifado, QStringLiteral("Geral"), QStringLiteral("dspPG_Almoxarifado"),
                 QStringLiteral("Select * From PG_Almoxarifado"));
}

bool TfrmProcura_CE_Lote_Comprimento::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed here. It still goes on to the base class, so the edit handles its
    // own loss of focus as usual.
    if (watched == edtLote && event->type() == QEvent::FocusOut)
        vx::guarded([this] { edtLoteExit(); });
    return QDialog::eventFilter(watched, event);
}

void TfrmProcura_CE_Lote_Comprimento::edtLoteExit()
{
    Separar_Lote_Digitado(edtLote, edtSerie_Lote, edtID_Lote);
}

void TfrmProcura_CE_Lote_Comprimento::btnProc_TerceiroClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &procura) {
            procura.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            procura.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 3});
        },
        [this](QWidget &procura) {
            // A missing property also reads as 0, so 0 means nothing was chosen and the third
            // party picked before stays in place.
            const int escolhido = procura.property("ID_Terceiro_Selecionado").toInt();
            if (escolhido != 0) {
                ID_Terceiro = escolhido;
                edtTerceiro->setText(procura.property("Razao_Social_Terceiro_Selecionado").toString());
            }
        });
}

void TfrmProcura_CE_Lote_Comprimento::btnFiltrarClick()
{
    // A null key means no warehouse is chosen. Testing for null rather than 0 keeps a warehouse
    // with key 0 usable as a criterion.
    const vx::Value almoxarifado = dblkPG_Almoxarifado->keyValue();
    if (edtLote->text().trimmed().isEmpty() && ID_Terceiro == 0 && almoxarifado.isNull()) {
        vx::information(QStringLiteral("Deve ser informado algum Critério de Seleção!"));
        edtLote->setFocus();
        return;
    }
    // The button can be triggered from the keyboard while the lot field still has the focus. No
    // FocusOut has come by then, so the hidden edits may hold an older lot until this call.
    edtLoteExit();
    QString sentenca = Sentenca_Base_Lote_Comprimento();
    // A lot is identified by series and number together, so the condition is added only when both
    // parts are filled.
    if (!edtSerie_Lote->text().isEmpty() && !edtID_Lote->text().isEmpty())
        sentenca += QStringLiteral("    and A.Serie_Lote = %1    and A.ID_Lote = %2")
                        .arg(vx::sqlText(edtSerie_Lote->text()), vx::sqlNumber(edtID_Lote->text().toLongLong()));
    if (!almoxarifado.isNull())
        sentenca += QStringLiteral("    and A.ID_Almoxarifado = ") + vx::sqlNumber(almoxarifado.toInt());
    if (ID_Terceiro != 0)
        sentenca += QStringLiteral("    and A.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    // Must be set before accept(), because accept() calls done(), and done() publishes whatever
    // the member holds at that moment.
    Sentenca_SQL = sentenca;
    accept();
}

void TfrmProcura_CE_Lote_Comprimento::done(int result)
{
    // Runs for accepting and for rejecting alike. The property is written before the base call, so
    // it is ready when the base class hides the dialog and sends its finished signal.
    setProperty("Sentenca_SQL", Sentenca_SQL);
    QDialog::done(result);
}

void registerWindows_UfrmProcura_CE_Lote_Comprimento()
{
    // The registered name is the one other windows must pass to open this dialog, the same way
    // btnProc_TerceiroClick opens the third party search by its name.
    vx::registerWindow<TfrmProcura_CE_Lote_Comprimento>(QStringLiteral("TfrmProcura_CE_Lote_Comprimento"));
}
