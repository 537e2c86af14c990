/*
 * Turns each keyed lot and quantity into one insert command, driven by focus changes rather than
 * by a save button. Leaving the lot number validates it and queries the server, and leaving the
 * quantity leads to Gravar_Lancamento, which sends the XML and ends in btnIncluirClick to empty
 * the fields for the next lot. The handlers share tratando_, since they move the focus themselves
 * and would otherwise set each other off. The list of inventories is loaded once, on the first
 * show, and supplies the key that both the duplicate check and the command use.
 */
#include "client/stock/UfrmCE_Inventario_Manual_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Saldos_em_Estoque.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace Inventario_Manual_Item {

// Three fixed decimals show a balance in tonnes down to the kilogram.
const QString kFormatoSaldo = QStringLiteral("#,###,##0.000");

// Marks the running exit handler, so that the focus it moves starts no other.
struct Tratando {
    // The destructor writes false instead of restoring the earlier value, so two guards on the
    // same flag must not nest: the inner one would release the outer one early.
    explicit Tratando(bool &f) : flag(f) { flag = true; }
    ~Tratando() { flag = false; }
    Tratando(const Tratando &) = delete;
    Tratando &operator=(const Tratando &) = delete;
    bool &flag;
};

// Strips blanks from the end only, so leading ones stay. A text made wholly of blanks comes back
// empty, which edtNumero_LoteExit takes as a lot that is not registered.
QString semBrancosFinais(QString texto)
{
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    return texto;
}

} // namespace Inventario_Manual_Item

namespace IMI = Inventario_Manual_Item;

// Reads the company from frmMain at the moment of the call, so frmMain must already exist and the
// text has to be built again if the company changes.
QString Sql_Inventarios_Manuais_Abertos()
{
    return QStringLiteral("Select * From CE_Inventario_Manual Where ID_Empresa = %1 and Data_Final is null")
        .arg(frmMain->Empresa_Atual);
}

TfrmCE_Inventario_Manual_Item::TfrmCE_Inventario_Manual_Item(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_Manual_Item"));
    setWindowTitle(QStringLiteral("Digitação Inventário Manual"));
    // Only names the connection and provider here; the rows are asked for in FormShow.
    cdsCE_Inventario_Manual.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Inventario_Manual"));

    vx::FormBuilder form(this);
    btnIncluir = form.button(QStringLiteral("btnIncluir"), QStringLiteral("&Incluir"), [this] { btnIncluirClick(); });
    // Push buttons in a QDialog are auto-default and can be pressed by Enter typed in another
    // field, which would clear the entry being keyed.
    btnIncluir->setAutoDefault(false);
    RxDBLkpID_Inventario_Manual =
        form.field(QStringLiteral("Inventário"), QStringLiteral("RxDBLkpID_Inventario_Manual"), new vx::DBLookupComboBox);
    RxDBLkpID_Inventario_Manual->setListSource(&cdsCE_Inventario_Manual);
    RxDBLkpID_Inventario_Manual->setLookupField(QStringLiteral("ID_Inventario_Manual"));
    RxDBLkpID_Inventario_Manual->setLookupDisplay(QStringLiteral("Descricao_do_Inventario"));

    auto lote = form.row();
    edtNumero_Lote = lote.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtNumero_Lote"));
    // Series and six digits, or a seven-digit number whole.
    edtNumero_Lote->setMaxLength(8);
    edtDescricao_Lote = lote.field<QLineEdit>(QStringLiteral("Descrição"), QStringLiteral("edtDescricao_Lote"));
    edtSaldo_Atual_Lote = lote.field<QLineEdit>(QStringLiteral("Qtde. Estoque (TON)"), QStringLiteral("edtSaldo_Atual_Lote"));
    // Without a focus policy these two are skipped by Tab and by focusNextChild, so the keyboard
    // path runs from the lot number straight to the location.
    for (QLineEdit *e : {edtDescricao_Lote, edtSaldo_Atual_Lote}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    edtSaldo_Atual_Lote->setAlignment(Qt::AlignRight);
    edtDescricao_Localizacao = form.field<QLineEdit>(QStringLiteral("Descrição Localização"), QStringLiteral("edtDescricao_Localizacao"));
    edtDescricao_Localizacao->setMaxLength(60);
    edtQuantidade_Inventariada =
        form.field(QStringLiteral("Qtde. Inventário (TON)"), QStringLiteral("edtQuantidade_Inventariada"), new vx::DBCalcEdit);
    edtQuantidade_Inventariada->setDisplayFormat(QStringLiteral(",0.000"));
    form.stretch();

    vx::onFocusOut(edtNumero_Lote, [this] { edtNumero_LoteExit(); });
    vx::onFocusOut(edtQuantidade_Inventariada, [this] { edtQuantidade_InventariadaExit(); });
    // Enter moves on as Tab does while the window is open.
    qApp->installEventFilter(this);
}

// Removed before the members are destroyed, so that no application event reaches eventFilter on a
// half-destroyed dialog.
TfrmCE_Inventario_Manual_Item::~TfrmCE_Inventario_Manual_Item() { qApp->removeEventFilter(this); }

// The filter sits on the application and sees the events of every widget in the program, so the
// window() test is what keeps Enter unchanged in other windows. Returning true consumes the key,
// and QDialog never gets to act on it.
bool TfrmCE_Inventario_Manual_Item::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the numeric keypad carries KeypadModifier, so that bit is masked out before
        // testing for modifiers. Shift+Enter or Ctrl+Enter still goes through untouched.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier)) {
            // Moving the focus is also what fires the exit handlers, so Enter in the quantity
            // field leads to the save question. On btnIncluir it moves on as well instead of
            // pressing the button.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCE_Inventario_Manual_Item::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. With ativado_ they keep FormShow to the first real show, so a later one does not
    // reload the list or change the inventory chosen.
    if (ativado_ || event->spontaneous())
        return;
    ativado_ = true;
    vx::guarded([this] { FormShow(); });
}

void TfrmCE_Inventario_Manual_Item::FormShow()
{
    Abrir_Tabela(cdsCE_Inventario_Manual, QStringLiteral("SCE"), QStringLiteral("dspCE_Inventario_Manual"),
                 Sql_Inventarios_Manuais_Abertos());
    // A company with one open inventory keys into it without choosing.
    if (cdsCE_Inventario_Manual.recordCount() == 1)
        RxDBLkpID_Inventario_Manual->setKeyValue(cdsCE_Inventario_Manual.fieldByName(QStringLiteral("ID_Inventario_Manual"))->value());
}

// With no open inventory, or several and none picked, the key is null and becomes 0, which
// Gravar_Lancamento refuses.
int TfrmCE_Inventario_Manual_Item::Inventario_Selecionado() const
{
    const vx::Value chave = RxDBLkpID_Inventario_Manual->keyValue();
    return chave.isNull() ? 0 : int(chave.toInt());
}

// Leaves the location and the quantity alone; those are cleared only by btnIncluirClick.
void TfrmCE_Inventario_Manual_Item::Limpar_Lote()
{
    edtNumero_Lote->clear();
    edtDescricao_Lote->clear();
    edtSaldo_Atual_Lote->clear();
}

void TfrmCE_Inventario_Manual_Item::btnIncluirClick()
{
    // The focus leaves the quantity field before its value is cleared below. Without the guard its
    // exit handler would find the old positive value and ask to save it again.
    IMI::Tratando t(tratando_);
    Limpar_Lote();
    edtNumero_Lote->setFocus();
    edtDescricao_Localizacao->clear();
    edtQuantidade_Inventariada->setValue(std::nullopt);
}

void TfrmCE_Inventario_Manual_Item::edtNumero_LoteExit()
{
    // Hiding the dialog also takes the focus away, and then neither a query nor a message should
    // follow.
    if (tratando_ || !isVisible())
        return;
    IMI::Tratando t(tratando_);
    if (edtNumero_Lote->text().trimmed().isEmpty()) {
        Limpar_Lote();
        // Going back to the button or to the inventory is let through.
        QWidget *destino = QApplication::focusWidget();
        // A null destination or one in another window is let through too, so switching windows
        // does not pull the focus back. Heading for the location or the quantity without a lot
        // does bring it back.
        if (destino != btnIncluir && destino != RxDBLkpID_Inventario_Manual && destino && destino->window() == this)
            edtNumero_Lote->setFocus();
        return;
    }
    // The cleaned text is written back because Gravar_Lancamento reads the field again. The first
    // character is always the series: " a001234" becomes A001234, split into A and 001234, while
    // 1234567 splits into 1 and 234567. A single character leaves the number empty and is refused.
    const QString texto = edtNumero_Lote->text().trimmed().toUpper();
    edtNumero_Lote->setText(texto);
    const QString serie = texto.left(1);
    const QString numero = texto.mid(1);
    if (!Verificar_Texto_Alfanumerico(serie) || numero.isEmpty() || !Verificar_Texto_Numerico(numero)) {
        edtNumero_Lote->setFocus();
        return;
    }
    // One condition serves both queries below, so they look at the same lot. The number is
    // compared as an integer: 001234 is searched as 1234.
    const QString lote = QStringLiteral("ID_Empresa = %1 and Serie_Lote = %2 and ID_Lote = %3")
                             .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(numero.toLongLong()));
    const QString informados = Select_Generico_Valor_SCE(
        QStringLiteral("Select Count(*) From CE_Inventario_Manual_Item Where ID_Inventario_Manual = %1 and %2")
            .arg(vx::sqlNumber(Inventario_Selecionado()), lote));
    if (informados.trimmed().toInt() >= 1) {
        vx::information(QStringLiteral("Lote já foi informado anteriormente"));
        Limpar_Lote();
        edtNumero_Lote->setFocus();
        return;
    }
    const QString descricao = IMI::semBrancosFinais(Select_Generico_Valor_SCE(QStringLiteral("Select Descricao_Lote From CE_Lote Where ") + lote));
    edtDescricao_Lote->setText(descricao);
    // An empty description stands for a lot that was not found, so a registered lot with a blank
    // description is refused in the same way.
    if (descricao.isEmpty()) {
        edtSaldo_Atual_Lote->clear();
        vx::information(QStringLiteral("Lote informado não localizado"));
        Limpar_Lote();
        edtNumero_Lote->setFocus();
        return;
    }
    // The balance is for display only and is not part of the command that saves the entry.
    edtSaldo_Atual_Lote->setText(Saldo_Atual_Lote(serie, numero));
    // Overrides whatever field the user was heading for, so an accepted lot is followed by its
    // location.
    edtDescricao_Localizacao->setFocus();
}

QString TfrmCE_Inventario_Manual_Item::Saldo_Atual_Lote(const QString &Serie, const QString &Numero)
{
    Pedido_Saldo_Lote pedido;
    pedido.Serie_Lote = Serie;
    pedido.ID_Lote = Numero.toLongLong();
    pedido.ID_Entidade = frmMain->Entidade_Atual;
    QDomDocument comando = Montar_Pedido_Saldo_Lote(pedido);
    // The number goes as keyed, leading zeros kept.
    QDomElement id = comando.documentElement().firstChildElement(QStringLiteral("id_lote"));
    // Swaps the text inside the existing element, which keeps its place in the request. For
    // A001234 the request was built from the integer 1234, and the server receives 001234.
    id.removeChild(id.firstChild());
    id.appendChild(comando.createTextNode(Numero));
    const QString resposta = Enviar_Pedido_Saldos(comando);
    // The reply also replaces the document held by the main window; the balance itself is read
    // from the reply text, not from that document.
    Carregar_XML(frmMain->Resultado_XML, resposta);
    return vx::formatFloat(IMI::kFormatoSaldo, Ler_Saldo_Lote(resposta).Saldo_Lote);
}

void TfrmCE_Inventario_Manual_Item::edtQuantidade_InventariadaExit()
{
    if (tratando_ || !isVisible())
        return;
    // Zero and negative quantities hold the focus here, whichever widget was to receive it. The
    // guard lives only inside this block, which leaves btnIncluirClick free to take its own when
    // it is reached through Gravar_Lancamento.
    if (edtQuantidade_Inventariada->value().sign() <= 0) {
        IMI::Tratando t(tratando_);
        edtQuantidade_Inventariada->setValue(std::nullopt);
        edtQuantidade_Inventariada->setFocus();
        edtQuantidade_Inventariada->selectAll();
        return;
    }
    Gravar_Lancamento();
}

void TfrmCE_Inventario_Manual_Item::Gravar_Lancamento()
{
    // Answering no keeps everything typed, and leaving the quantity again repeats the question.
    // The two refusals below keep the fields too, so the user can choose the inventory and go on.
    if (!vx::confirm(QStringLiteral("Confirma a Inclusão do Registro?")))
        return;
    edtQuantidade_Inventariada->commit();
    if (Inventario_Selecionado() <= 0) {
        vx::information(QStringLiteral("Obrigatório selecionar o Inventário"));
        return;
    }
    const QString lote = edtNumero_Lote->text().trimmed();
    if (lote.isEmpty()) {
        vx::information(QStringLiteral("Número do Lote não informado. Verifique!"));
        return;
    }
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("inserir_ce_inventario_manual_item"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_inventario_manual"), QString::number(Inventario_Selecionado()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    // Same split as in edtNumero_LoteExit: A001234 goes out as series A and number 001234, leading
    // zeros included.
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), lote.left(1).toUpper());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), lote.mid(1));
    Adicionar_Elemento_XML(comando, QStringLiteral("quantidade_inventariada"), vx::xmlNumber(edtQuantidade_Inventariada->value()));
    Adicionar_Elemento_XML(comando, QStringLiteral("descricao_localizacao"), edtDescricao_Localizacao->text().trimmed());
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    // An empty reply means the entry was accepted; one with text is shown as a refusal. The form
    // is emptied in both cases, so a refused lot has to be keyed anew.
    if (!resposta.Texto.trimmed().isEmpty()) {
        Carregar_XML(frmMain->Resultado_XML, resposta.Texto);
        vx::information(resposta.Recusa);
        Limpar_Lote();
    }
    btnIncluirClick();
}

// The dialog is opened by this text, so it must match the name that callers pass to the registry.
void registerWindows_UfrmCE_Inventario_Manual_Item()
{
    vx::registerWindow<TfrmCE_Inventario_Manual_Item>(QStringLiteral("TfrmCE_Inventario_Manual_Item"));
}
