/*
 * Records, lists and removes surplus material that carries a manual label. Carregar_Lista fills
 * the grid; adding checks the edits and the label, asks for confirmation and then looks up the
 * open inventory before the XML command is built. Removing takes the label from the grid row and
 * sends the same kind of command with fewer elements. Both hand Recomecar to Enviar as the
 * callback that prepares the window for the next label. Fechando is shared by the show, close and
 * exit handlers, so that leaving the label edit on closing triggers no check.
 */
#include "client/stock/UfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/Inventario_Eletronico_Ajustes.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais::TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais"));
    setWindowTitle(QStringLiteral("Inventário Eletrônico - Sobras Etiquetas Manuais"));
    resize(850, 520);
    Inventario_Eletronico_Ajustes::Ligar_Lista_Inventario(cdsCE_Inventario_Item_Sobras_Etiquetas_Manuais);
    dsSobras_Etiquetas_Manuais.setDataSet(&cdsCE_Inventario_Item_Sobras_Etiquetas_Manuais);
    dsSobras_Etiquetas_Manuais.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto painel = form.group(QStringLiteral("pnlSobra"), QString());
    // Creates one labelled edit; a length of 0 means no limit is set. The captions are converted
    // as Latin-1, so they have to stay plain ASCII: an accented letter in a UTF-8 source would be
    // shown as two wrong characters.
    const auto edit = [&](const char *legenda, const char *nome, int tamanho, bool maiusculas) {
        auto *e = painel.field(QString::fromLatin1(legenda), QString::fromLatin1(nome), new QLineEdit);
        if (tamanho > 0)
            e->setMaxLength(tamanho);
        if (maiusculas)
            Inventario_Eletronico_Ajustes::Maiusculas(e);
        return e;
    };
    edtEtiqueta = edit("Etiqueta", "edtEtiqueta", 0, false);
    edtNumero_de_Lote = edit("Lote", "edtNumero_de_Lote", 7, true);
    edtDescricao_Lote = edit("Descricao", "edtDescricao_Lote", 50, true);
    edtQuantidade = edit("Quantidade", "edtQuantidade", 0, true);
    edtLocalizacao = edit("Localizacao", "edtLocalizacao", 10, true);
    edtObservacao = edit("Observacao", "edtObservacao", 50, false);
    // The result is dropped here, since the handler itself tells the user and returns the focus;
    // btnAdicionarClick is the caller that depends on it.
    vx::onExit(edtEtiqueta, [this] { edtEtiquetaExit(); });

    auto barra = form.toolBar(QStringLiteral("ToolBar1"));
    btnRemover = barra.button(QStringLiteral("btnRemover"), QStringLiteral("excluir"), QStringLiteral("Remover"),
                              [this] { btnRemoverClick(); });
    btnAdicionar = barra.button(QStringLiteral("btnAdicionar"), QStringLiteral("incluir"), QStringLiteral("Adicionar"),
                                [this] { btnAdicionarClick(); });

    auto lista = form.group(QStringLiteral("grpSobras_Etiquetas_Manuais"), QStringLiteral("Sobras Etiquetas Manuais"));
    dbgSobras_Etiquetas_Manuais = Inventario_Eletronico_Ajustes::Lista(lista, QStringLiteral("dbgSobras_Etiquetas_Manuais"), dsSobras_Etiquetas_Manuais,
                                        QStringLiteral("Sobras Etiquetas Manuais"),
                                        {{"Numero_Etiqueta_Manual", "Etiqueta"},
                                         {"Numero_do_Lote", "Lote"},
                                         {"Descricao_do_Lote", "Descrição"},
                                         {"Quantidade_Encontrada", "Quantidade", "#,##0.000"},
                                         {"Observacao", "Observação"},
                                         {"Localizacao_Atual", "Localização"},
                                         {"Responsavel", "Responsável Lançamento"}});
}

TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais::~TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais()
{
    // Covers a window that is destroyed without having passed through done.
    Fechando = true;
}

void TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais::done(int result)
{
    // Must be set before the base call, which hides the dialog: hiding takes the focus from the
    // edit, and the label check would otherwise query the server and perhaps show a message while
    // the window closes.
    Fechando = true;
    QDialog::done(result);
}

void TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais::showEvent(QShowEvent *event)
{
    // The same window object can be shown again after closing. Without this reset the label check
    // would stay switched off from the second opening on.
    Fechando = false;
    QDialog::showEvent(event);
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais::FormShow()
{
    Carregar_Lista();
}

void TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais::Carregar_Lista()
{
    // Open inventory and company are read at each reload, so the list follows the inventory open
    // at that moment.
    Reabrir_Tabela(cdsCE_Inventario_Item_Sobras_Etiquetas_Manuais,
                   Inventario_Eletronico::Sql_Sobras_Manuais(Inventario_Eletronico::Inventario_Aberto(frmMain->Empresa_Atual),
                                                             frmMain->Empresa_Atual));
}

// A label is recorded once per inventory; a text that is not a whole number is refused
// with the conversion's message.
bool TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais::edtEtiquetaExit()
{
    // An empty label passes, so a user can move through the window without being held at the edit.
    // The empty case is refused in btnAdicionarClick, which tests the required edits before it
    // calls this method.
    if (Fechando || edtEtiqueta->text().isEmpty())
        return true;
    // Only the converted number goes into the query, not the typed text: "007" is looked up as 7.
    // A failed conversion leaves the method here, so no query runs and, when called from
    // btnAdicionarClick, no command is sent.
    const qint64 etiqueta = vx::strToInt(edtEtiqueta->text());
    const QString lancadas = Select_Generico_Valor_SCE(
        QStringLiteral("Select Count(*) From CE_Inventario_Sobras_Manuais Where ID_Inventario = %1 And Numero_Etiqueta_Manual = %2")
            .arg(Inventario_Eletronico::Inventario_Aberto(frmMain->Empresa_Atual), vx::sqlNumber(etiqueta)));
    // The count arrives as text: "1" refuses the label and "0" accepts it. A text that cannot be
    // read as a number is taken as 0.
    if (vx::strToIntDef(lancadas.trimmed(), 0) > 0) {
        vx::information(QStringLiteral("Etiqueta Já Lançada Neste Inventário"));
        edtEtiqueta->setFocus();
        return false;
    }
    return true;
}

// Gives both commands the same handling of a missing inventory: the message is shown here, so a
// caller only has to stop on an empty result.
QString TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais::Inventario_Aberto()
{
    const QString inventario = Inventario_Eletronico_Ajustes::Inventario_Aberto_Atual();
    if (inventario.isEmpty())
        vx::information(QStringLiteral("Não Há Nenhum Inventário em Andamento Nesta Unidade!!!"));
    return inventario;
}

void TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais::Recomecar()
{
    Carregar_Lista();
    // After an addition the label is already recorded, so leaving it in the edit would make the
    // next exit check refuse it. Clearing all six edits also keeps the data of one label from
    // slipping into the next.
    for (QLineEdit *e : {edtEtiqueta, edtNumero_de_Lote, edtDescricao_Lote, edtQuantidade, edtLocalizacao, edtObservacao})
        e->clear();
    edtEtiqueta->setFocus();
}

void TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais::btnAdicionarClick()
{
    // Label, lot, description and quantity are required; location and note may stay empty and are
    // then sent as empty elements.
    for (QLineEdit *e : {edtEtiqueta, edtNumero_de_Lote, edtDescricao_Lote, edtQuantidade})
        if (e->text().isEmpty()) {
            vx::information(QStringLiteral("Campos Obrigatórios Não Preenchidos!!!"));
            return;
        }
    // The same check as on leaving the label: the label may have been typed without leaving it.
    if (!edtEtiquetaExit())
        return;
    if (!vx::confirm(QStringLiteral("Tem Certeza que Deseja Adicionar à Etiqueta Nº ") + edtEtiqueta->text() +
                     QStringLiteral(" Como Sobra?")))
        return;
    // Looked up after the confirmation, so the command names the inventory that is open when the
    // user agrees, not one that was open when the window was shown.
    const QString inventario = Inventario_Aberto();
    if (inventario.isEmpty())
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_ce_inventario_eletronico_sobras_etiquetas_manuais"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_inventario"), inventario);
    Adicionar_Elemento_XML(comando, QStringLiteral("numero_etiqueta_manual"), edtEtiqueta->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("numero_do_lote"), edtNumero_de_Lote->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("descricao_do_lote"), edtDescricao_Lote->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("quantidade_encontrada"), edtQuantidade->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_lancamento"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("localizacao_atual"), edtLocalizacao->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("observacao"), edtObservacao->text());
    // Marks the command as an addition. The command built in btnRemoverClick has the same root but
    // leaves this element out.
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), QStringLiteral("-1"));
    Inventario_Eletronico_Ajustes::Enviar(comando, [this] { Recomecar(); });
}

void TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais::btnRemoverClick()
{
    vx::ClientDataSet &ds = cdsCE_Inventario_Item_Sobras_Etiquetas_Manuais;
    if (!ds.active() || ds.isEmpty())
        return;
    // Read from the grid row before the question, so the label the user confirms is the one that
    // is sent. The text in edtEtiqueta has no part in a removal.
    const QString etiqueta = ds.fieldByName(QStringLiteral("Numero_Etiqueta_Manual"))->asString();
    if (!vx::confirmNoPreselected(QStringLiteral("Tem Certeza que Deseja Remover à Etiqueta Nº ") + etiqueta + QStringLiteral(" das Sobras?")))
        return;
    const QString inventario = Inventario_Aberto();
    if (inventario.isEmpty())
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_ce_inventario_eletronico_sobras_etiquetas_manuais"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_inventario"), inventario);
    Adicionar_Elemento_XML(comando, QStringLiteral("numero_etiqueta_manual"), etiqueta);
    // Inventory and label are enough to identify the entry, because a label is recorded once per
    // inventory.
    Inventario_Eletronico_Ajustes::Enviar(comando, [this] { Recomecar(); });
}

void registerWindows_UfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais()
{
    vx::registerWindow<TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais>(
        QStringLiteral("TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais"));
}
