// The purchase order window's approval workflow: finalising an order for approval, approving,
// rejecting and returning it with the notice to its buyer, the approver change, the board's
// HTML approval mail and the changes text of an approved order's compulsory notice.

#include "client/purchasing/UfrmCO_Pedido.h"

#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// Text that isn't a whole number, empty text included, reads as 0. The count checks therefore take
// an empty answer as "no rows", and the mail's recipient list drops such ids through its "> 0"
// tests.
int apvInteiro(const QString &texto)
{
    return int(vx::strToIntDef(texto.trimmed(), 0));
}

// The description an item shows in the notices: the service types describe their items.
QString apvDescricaoItem(const vx::ClientDataSet &itens, int tipo)
{
    // Types 6, 9 and 16 take the item's own complementary description; an order of type 1, for
    // instance, takes the product's description.
    return itens.fieldByName(QString::fromLatin1(Tipo_Pedido_Servico(tipo) ? "Descr_Compl_Item_PedCompra" : "Descricao_Produto"))->asString();
}

// A null field reads as zero, so callers can compare or format it without testing for null first.
// The column must exist in the dataset.
vx::Decimal apvDecimal(const vx::ClientDataSet &d, const char *coluna)
{
    const vx::Field *f = d.fieldByName(QString::fromLatin1(coluna));
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

// Runs Passo on every item from the first, the grid not repainted, and stands again where it stood.
void apvPercorrerItens(vx::ClientDataSet &itens, const std::function<void()> &Passo)
{
    // With the dataset closed, Passo never runs, and a notice or mail built on it simply has no
    // item lines.
    if (!itens.active())
        return;
    // The position is taken before the loop moves the cursor. Passo works on the current row and
    // must not move it, because the loop does the advancing.
    const int atual = itens.recNo();
    itens.disableControls();
    for (itens.first(); !itens.eof(); itens.next())
        Passo();
    // Only a positive record number is restored. This happens before the controls are enabled
    // again, so the grid comes back on the row the user had selected.
    if (atual > 0)
        itens.setRecNo(atual);
    itens.enableControls();
}

// Names, descriptions and notes are data from the database. A "<" or "&" in them would otherwise
// be read as markup and break the mail's table.
QString apvHtml(const QString &texto)
{
    return texto.toHtmlEscaped();
}

} // namespace

// ---- Buttons ----

void TfrmCO_Pedido::Exibir_Botao_Finalizar()
{
    // The button needs an order in status 1, included by the current user, not being edited, and
    // with at least one item loaded. With no order Campo_Pedido gives 0, which hides the button.
    // The items must already be open when this runs, or the button stays hidden.
    btnFinalizar->setVisible(Campo_Pedido("ID_Status_Pedido_Compra") == 1 && Campo_Pedido("ID_Resp_Incl_Pedido_Compra") == frmMain->Entidade_Atual
                             && cdsCO_Pedido.state() == vx::DataSetState::Browse && cdsCO_Pedido_Item.active()
                             && !cdsCO_Pedido_Item.isEmpty());
}

// True when a CO_Parametro row of the current company names the current user. Each call queries
// the server, so callers put it behind cheaper tests where they can.
bool TfrmCO_Pedido::Usuario_Responsavel_Diretoria()
{
    return apvInteiro(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Parametro  Where ID_Empresa = %1"
                                                               "    and ID_Responsavel_Diretoria = %2")
                                                    .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual))))
           > 0;
}

// Works in two passes: status 2 decides all three buttons together, then status 3 may turn two of
// them back on. For example, an order in status 3 with no received items, shown to its approver,
// ends with reject and return enabled and approve disabled.
void TfrmCO_Pedido::Habilitar_Botoes_Aprovacao()
{
    const int status = Campo_Pedido("ID_Status_Pedido_Compra");
    const bool aprovador = Campo_Pedido("ID_Responsavel_Aquisicao") == frmMain->Entidade_Atual;
    // Loaded items matter only for status 2; the status 3 rule below doesn't look at them.
    const bool itens = cdsCO_Pedido_Item.active() && !cdsCO_Pedido_Item.isEmpty();
    const bool aguardando = status == 2 && aprovador && itens;
    // Setting all three in both directions also clears whatever the previously shown order left
    // enabled.
    for (QPushButton *b : {btnAprova_Pedido, btnReprova_Pedido, btnDevolver_ao_Remetente})
        b->setEnabled(aguardando);
    if (aguardando || status != 3)
        return;
    // An approved order goes back or is rejected by its approver or the board, until received.
    const bool desfaz = (aprovador || Usuario_Responsavel_Diretoria()) && !Existem_Itens_Recebidos();
    // The order of the tests saves queries: the board lookup runs only when the user isn't the
    // approver, and the receipts are checked only when one of the two roles holds.
    btnReprova_Pedido->setEnabled(desfaz);
    btnDevolver_ao_Remetente->setEnabled(desfaz);
}

// ---- Finalise ----

void TfrmCO_Pedido::btnFinalizarClick()
{
    // Header values are read from the dataset but the items are counted by select, so the checks
    // run only outside editing.
    if (Editando() || !cdsCO_Pedido.active() || cdsCO_Pedido.isEmpty())
        return;
    const int pedido = Campo_Pedido("ID_Pedido_Compra");
    const int tipo = Campo_Pedido("ID_CO_Tipo_Pedido");
    // The condition is glued straight after the order number, so it must begin with blanks and
    // "and". An empty condition counts all the order's items, whatever their status.
    const auto itens = [&](const char *condicao) {
        return apvInteiro(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Pedido_Item  Where ID_Pedido_Compra = ")
                                                    + vx::sqlNumber(pedido) + QString::fromLatin1(condicao)));
    };
    // Returns void so that "return recusar(...)" both shows the message and leaves the handler.
    const auto recusar = [](const char *mensagem) {
        vx::information(QString::fromUtf8(mensagem));
        return;
    };
    if (tipo == 11)
        return recusar("Pedidos de Beneficiamento não podem ser finalizados!");
    // An item needs a product or an expense account. One with a product and no account passes; one
    // with neither blocks the order.
    if (itens("    and ID_Despesa Is Null    and ID_Produto Is Null") > 0)
        return recusar("É obrigatório informar a Conta de Despesa nos itens do pedido que não se referem a Produtos!");
    // Applies to types 2, 4, 13 and 14. A null ID_Troca comes back as 0, so "< 1" catches a
    // missing exchange too.
    if (Tipo_Pedido_Troca(tipo) && Campo_Pedido("ID_Troca") < 1)
        return recusar("É obrigatório informar uma Operação de Troca para Pedidos de Compra de Troca!");
    // Only items in status 1 are held to this; an item in another status without a cost centre
    // doesn't block.
    if (itens("    and ID_CO_Status_Pedido_Item = 1    and ID_Centro_Custo Is Null") > 0)
        return recusar("Obrigatório informar o Centro de Custo para Todos os Itens do Pedido de Compra");
    const int quantidade = itens("");
    if (Tipo_Pedido_Complementar(tipo)) {
        if (quantidade == 0)
            return recusar("Pedido de Compra Complementar de ICMS/IPI exige que exista item cadastrado.");
        const vx::Decimal zero;
        // One positive amount is enough: ICMS 150 with a null IPI passes, because null reads as
        // zero. The order is refused only when neither is above zero.
        if (apvDecimal(cdsCO_Pedido, "Vlr_Tot_ICMS_Complementar") <= zero && apvDecimal(cdsCO_Pedido, "Vlr_Tot_IPI_Complementar") <= zero)
            return recusar("Obrigatório informar o Valor Total do ICMS ou o Valor Total do IPI para Pedido Complementar de ICMS/IPI");
        // The rates never refuse the order by themselves; they choose which question is asked. A
        // single rate above zero switches to the second wording, and answering no to either one
        // stops the finalisation.
        const bool semAliquota = apvDecimal(cdsCO_Pedido, "NF_Complementar_ICMS_Aliquota") <= zero
                                 && apvDecimal(cdsCO_Pedido, "NF_Complementar_IPI_Aliquota") <= zero;
        if (!vx::confirm(semAliquota ? QStringLiteral("Não foi informada a alíquota da NF Complementar, portanto este pedido só poderá ser "
                                                      "de CIAP. Deseja Prosseguir?")
                                     : QStringLiteral("Foi informada a alíquota da NF Complementar, portanto este pedido não poderá ser "
                                                      "de CIAP. Deseja Prosseguir?")))
            return;
    }
    if (quantidade > 0) {
        // Counts items whose product type is marked as fixed asset, leaving out item statuses 3
        // and 4. The inner joins also drop items without a product, so an expense item never
        // counts here.
        const int ativos = apvInteiro(Select_Generico_Valor_SCO(
            QStringLiteral("Select Count(*)  From CO_Pedido_Item I"
                           "  Inner Join CE_Produto P On P.ID_Produto = I.ID_Produto"
                           "  Inner Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                           "  Where I.ID_Pedido_Compra = %1    and I.ID_CO_Status_Pedido_Item Not In (3, 4)    and T.Ativo_Imobilizado = 'S'")
                .arg(vx::sqlNumber(pedido))));
        // Together with the next test this ties type 12 to fixed assets in both directions. Type 1
        // with two asset items is refused, and so is type 12 with none. Type 12 with one asset
        // item passes even if the other items are ordinary.
        if (ativos > 0 && tipo != 12)
            return recusar("Existem itens no pedido de compra que são Ativo Imobilizado, sendo assim, o tipo do pedido de compra deve "
                           "obrigatoriamente ser Compra de Ativo Imobilizado!!!");
        if (ativos == 0 && tipo == 12)
            return recusar("Não existem itens no pedido de compra que são Ativo Imobilizado, sendo assim, o tipo do pedido de compra não "
                           "pode ser setado para Compra de Ativo Imobilizado!!!");
    }
    if (!Verificar_Origem_Disponivel())
        return recusar("Origem da Compra não disponível para este Cliente. Contatar Depto. Fiscal!");
    if (!vx::confirm(QStringLiteral("Confirma finalização do pedido?")))
        return;
    // Hidden before sending, so it can't be clicked a second time while the command is under way.
    btnFinalizar->setVisible(false);
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("finalizar_co_pedido"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_compra"), QString::number(pedido));
    const QString resposta = Enviar_Comando_SCO(Texto_Comando_XML(comando));
    // An empty answer means the server finalised the order; any other text is handled as a
    // refusal.
    if (!resposta.trimmed().isEmpty()) {
        // The server's reason, or its refusal of the command itself.
        QDomDocument &xml = frmMain->Resultado_XML;
        // The answer is loaded into the main window's shared result document, replacing what it
        // held, and Mensagem_Rejeicao then reads that same document.
        Carregar_XML(xml, resposta);
        // A missing "mensagem" element gives empty text rather than an error, which leads to the
        // general refusal message.
        const QString mensagem = xml.documentElement().firstChildElement(QStringLiteral("mensagem")).text();
        vx::information(mensagem.isEmpty() ? Mensagem_Rejeicao(xml) : mensagem);
    }
    // Runs after a refusal as well, so the list is read again in either case. The order number was
    // copied at the start because reopening replaces the current row.
    Reabrir_Lista_de_Pedidos(pedido);
}

// ---- Approve, reject, return ----

TAviso_Pedido_Compra TfrmCO_Pedido::Escrever_Aviso_ao_Comprador(const QString &Assunto, const QString &Texto)
{
    const int tipo = Campo_Pedido("ID_CO_Tipo_Pedido");
    QString corpo = Texto + kQuebra_Aviso;
    // Each item becomes one line with three decimals for the quantity and two for the price: 2.5
    // KG at 10 reads "<description> - 2.500 KG - Vlr. Unit.: 10.00", decimal sign aside. A break
    // before and after each item leaves a blank line between neighbours.
    apvPercorrerItens(cdsCO_Pedido_Item, [&] {
        corpo += kQuebra_Aviso + apvDescricaoItem(cdsCO_Pedido_Item, tipo) + QStringLiteral(" - ")
                 + vx::formatFloat(QStringLiteral("#####0.000"), apvDecimal(cdsCO_Pedido_Item, "Quantidade_Pedido")) + QStringLiteral(" ")
                 + cdsCO_Pedido_Item.fieldByName(QStringLiteral("Codigo_Unidade"))->asString().trimmed() + QStringLiteral(" - ")
                 + QStringLiteral("Vlr. Unit.: ") + vx::formatFloat(QStringLiteral("#####0.00"), apvDecimal(cdsCO_Pedido_Item, "Preco_Pedido"))
                 + kQuebra_Aviso;
    });
    // The body ends on this label, so what the user types at the end of the text reads as the
    // remark.
    corpo += kQuebra_Aviso + kQuebra_Aviso + QStringLiteral("Observação: ");
    const int comprador = Campo_Pedido("ID_Resp_Incl_Pedido_Compra");
    TEMail_Rascunho dialogo;
    dialogo.Assunto = Assunto;
    dialogo.Assunto_Fixo = true;
    dialogo.Para_Nomes = Retornar_Login_Entidade(comprador);
    dialogo.Corpo = corpo;
    dialogo.Mais_Destinatarios = true;
    dialogo.Quebra = kQuebra_Aviso;
    const TEMail_Escrito escrito = Escrever_EMail(this, dialogo);
    // Empty text counts as giving up. The caller finds Escrito unset in the default notice and
    // sends no command.
    if (escrito.Texto.trimmed().isEmpty())
        return {};
    // Stays set while the action's command runs; Executar_Acao_Aprovacao clears it once the answer
    // is in.
    Processo_Finalizado = true;
    return {true, escrito.Assunto, escrito.Texto, escrito.Destinatarios({QString::number(comprador)})};
}

// The action's notice ("<Acao> Pedido Nº <n>", "Pedido de compras <Participio> por <user>, ...")
// written first; then its command; only an accepted command delivers the notice and, for an
// approval not by the board responsible, the board's mail.
void TfrmCO_Pedido::Executar_Acao_Aprovacao(const QString &Comando, const QString &Acao, const QString &Participio, int Quebras)
{
    const int pedido = Campo_Pedido("ID_Pedido_Compra");
    // For order 1234 an approval gets the subject "Aprovação Pedido Nº 1234". Quebras sets the
    // breaks between the introduction and the item list: 2 for approving and rejecting, 1 for
    // returning.
    const TAviso_Pedido_Compra aviso = Escrever_Aviso_ao_Comprador(
        Acao + QStringLiteral(" Pedido Nº ") + QString::number(pedido),
        QStringLiteral("Pedido de compras ") + Participio + QStringLiteral(" por ") + frmMain->Nome_Entidade_Atual + QStringLiteral(",")
            + QStringLiteral(" referente aos itens descritos abaixo: ") + kQuebra_Aviso.repeated(Quebras));
    // Leaving the compose dialog without a notice cancels the whole action: nothing reaches the
    // server and the list isn't reopened.
    if (!aviso.Escrito)
        return;
    // Recognised by the command's name, so this text must match the one btnAprova_PedidoClick
    // passes. If they differed, the approver's id and the board's mail would both be left out.
    const bool aprovacao = Comando == QLatin1String("aprovar_co_pedido");
    QDomDocument comando;
    Criar_Raiz_XML(comando, Comando);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_compra"), QString::number(pedido));
    if (aprovacao)
        Adicionar_Elemento_XML(comando, QStringLiteral("id_responsavel_aquisicao"), QString::number(frmMain->Entidade_Atual));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
    // Cleared on acceptance and refusal alike, so the flag doesn't carry over into the next
    // action.
    Processo_Finalizado = false;
    if (r.Aceito()) {
        aviso.Entregar();
        // The mail is built from the order, items and supplier name now on display, so it has to
        // go out before the list is reopened below.
        if (aprovacao && !Usuario_Responsavel_Diretoria())
            Enviar_EMail_Aprovacao_Diretoria();
    } else {
        vx::information(r.Recusa);
    }
    // The command may have moved the order to a status the list would leave out, so it is kept
    // there explicitly. This runs after a refusal too.
    Manter_Pedido_na_Lista(pedido);
}

// Approving and rejecting need behaviour 153; an order of type 11 is neither rejected nor returned.
bool TfrmCO_Pedido::Verificar_Acao_Aprovacao(const char *Sem_Comportamento, const char *Tipo_11)
{
    // Each argument is both the message and the switch for its test; a null pointer skips that
    // test.
    if (Sem_Comportamento && !frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Aprovar_Pedidos_de_Compra, false)) {
        vx::information(QString::fromUtf8(Sem_Comportamento));
        return false;
    }
    if (Tipo_11 && Campo_Pedido("ID_CO_Tipo_Pedido") == 11) {
        vx::information(QString::fromUtf8(Tipo_11));
        return false;
    }
    return true;
}

// Asks before checking the permission. The null second argument lets orders of type 11 be
// approved.
void TfrmCO_Pedido::btnAprova_PedidoClick()
{
    if (vx::confirm(QStringLiteral("Confirma aprovação do pedido ?"))
        && Verificar_Acao_Aprovacao("Usuário atual não tem permissão para aprovar Pedidos de Compra!", nullptr))
        Executar_Acao_Aprovacao(QStringLiteral("aprovar_co_pedido"), QStringLiteral("Aprovação"), QStringLiteral("aprovado"), 2);
}

void TfrmCO_Pedido::btnReprova_PedidoClick()
{
    if (Verificar_Acao_Aprovacao("Usuário atual não tem permissão para Reprovar Pedidos de Compra!",
                                 "Tipo de Pedido de Compra não permite Reprovação"))
        Executar_Acao_Aprovacao(QStringLiteral("reprovar_co_pedido"), QStringLiteral("Reprovação"), QStringLiteral("reprovado"), 2);
}

// The null first argument means returning an order doesn't need the approval behaviour, unlike
// approving and rejecting.
void TfrmCO_Pedido::btnDevolver_ao_RemetenteClick()
{
    if (Verificar_Acao_Aprovacao(nullptr, "Tipo de Pedido de Compra não permite Devolução"))
        Executar_Acao_Aprovacao(QStringLiteral("devolver_pedido_ao_remetente"), QStringLiteral("Devolução"), QStringLiteral("devolvido"), 1);
}

// ---- Approver change ----

void TfrmCO_Pedido::btnProcura_Outro_ResponsavelClick()
{
    // The choice is written into the record being edited, so it is accepted only while editing and
    // cancelling the edit can drop it.
    if (!Editando())
        return;
    const int status = Campo_Pedido("ID_Status_Pedido_Compra");
    if (status != 1 && status != 2) {
        vx::information(QStringLiteral("Não pode ser alterado o Responsável pela Aquisição \rem um Pedido de Compra Aprovado, Reprovado ou "
                                       "Liquidado."));
        return;
    }
    // Closing the search without a choice leaves the present approver in place.
    const int escolhido = Procurar_Responsavel(this, 3).ID;
    if (escolhido <= 0)
        return;
    Definir_Campo("ID_Responsavel_Aquisicao", escolhido);
    // The name box is a plain edit, not bound to the dataset, so it must be filled by hand to
    // match the id just set.
    edtResponsavel_Aquisicao->setText(
        Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Entidade  From CA_Entidade  Where ID_Entidade = ") + vx::sqlNumber(escolhido))
            .trimmed());
}

// ---- The board's approval mail ----

QString TfrmCO_Pedido::Corpo_EMail_Aprovacao_Diretoria()
{
    const int tipo = Campo_Pedido("ID_CO_Tipo_Pedido");
    // Order 1234 is shown as 001234, the same form the mail's subject uses.
    const QString numero = Preencher_Zeros_Esquerda(QString::number(Campo_Pedido("ID_Pedido_Compra")), 6);
    const QString fimLinha = QStringLiteral("\n\r");
    QString h = QStringLiteral("<html><head></head><body><br>");
    h += QStringLiteral("<center><b>") + apvHtml(frmMain->Nome_Empresa_Atual) + QStringLiteral("</b></center><br>");
    h += QStringLiteral("<center><b>Pedido de Compras: ") + numero + QStringLiteral("</b></center>");
    h += QStringLiteral("<center><b>&nbsp;</b></center>");
    h += QStringLiteral("<center><b>Aprovado por ") + apvHtml(frmMain->Nome_Entidade_Atual) + QStringLiteral(", em ")
         + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), vx::now()) + QStringLiteral(".</b></center>");
    h += QStringLiteral("<center><b>&nbsp;</b></center><center><b>&nbsp;</b></center>");
    // Taken from the window's edit box and not from the dataset, so the window must be displaying
    // this order when the body is built.
    h += QStringLiteral("<center><b>Fornecedor: ") + apvHtml(edtFornecedor->text()) + QStringLiteral(".</b></center>");
    h += QStringLiteral("<br><br><table border=1 cellspacing=0 cellpadding=2>");
    h += QStringLiteral("<tr><td><b>Item</b></td><td><b>Material</b></td><td><b>Qtde. Pedido</b></td><td><b>Unid.</b></td>"
                        "<td><b>Preço Unitário</b></td><td><b>Prev. Entrega</b></td></tr>")
         + fimLinha;
    // Prices and quantities use plain formats without thousands separators. An item with no
    // delivery forecast gets an empty cell, which keeps the columns aligned with the heading.
    apvPercorrerItens(cdsCO_Pedido_Item, [&] {
        const vx::Field *previsao = cdsCO_Pedido_Item.fieldByName(QStringLiteral("Data_Previsao_Entrega"));
        h += QStringLiteral("<tr><td align=center>")
             + Preencher_Zeros_Esquerda(cdsCO_Pedido_Item.fieldByName(QStringLiteral("ID_Pedido_Compra_Item"))->asString(), 2)
             + QStringLiteral("</td><td align=left>") + apvHtml(apvDescricaoItem(cdsCO_Pedido_Item, tipo))
             + QStringLiteral("</td><td align=right>") + vx::formatFloat(QStringLiteral("0.000"), apvDecimal(cdsCO_Pedido_Item, "Quantidade_Pedido"))
             + QStringLiteral("</td><td align=center>")
             + apvHtml(cdsCO_Pedido_Item.fieldByName(QStringLiteral("Codigo_Unidade"))->asString().trimmed())
             + QStringLiteral("</td><td align=right>") + vx::formatFloat(QStringLiteral("0.00"), apvDecimal(cdsCO_Pedido_Item, "Preco_Pedido"))
             + QStringLiteral("</td><td align=center>")
             + (previsao->isNull() ? QString() : vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), previsao->asDateTime()))
             + QStringLiteral("</td></tr>") + fimLinha;
    });
    h += QStringLiteral("</table><br>");
    h += QStringLiteral("<b>Observação do Pedido: </b>")
         + apvHtml(cdsCO_Pedido.fieldByName(QStringLiteral("CO_Pedido_Observacao"))->asString());
    h += QStringLiteral("<b>&nbsp;&nbsp;&nbsp;</b><br><br><table border=1 cellspacing=0 cellpadding=2>");
    // The pairs fix both the order and the labels of the totals table; another total needs only
    // another pair. The columns come from the order header, and a null one prints as 0.00.
    for (const auto &[rotulo, coluna] : std::initializer_list<std::pair<const char *, const char *>>{
             {"ICMS: ", "Valor_Total_ICMS"},
             {"IPI: ", "Valor_Total_IPI"},
             {"Desconto: ", "Valor_Total_Desconto"},
             {"Acréscimo: ", "Valor_Total_Acrescimo"},
             {"Total Geral: ", "Valor_Total_Pedido_Compra"}})
        h += QStringLiteral("<tr><td align=left><b>") + QString::fromUtf8(rotulo) + QStringLiteral("</b></td><td align=right><b>")
             + vx::formatFloat(QStringLiteral("0.00"), apvDecimal(cdsCO_Pedido, coluna)) + QStringLiteral("</b></td></tr>") + fimLinha;
    h += QStringLiteral("</table></body></html>");
    return h;
}

// To the board responsible, then to each further recipient the company lists other than the
// approver, one send each.
void TfrmCO_Pedido::Enviar_EMail_Aprovacao_Diretoria()
{
    // Built once and reused for each recipient, so they all receive the same text and the items
    // are walked a single time.
    const QString corpo = Corpo_EMail_Aprovacao_Diretoria();
    const QString assunto =
        QStringLiteral("Aprovação de Pedido de Compra: ") + Preencher_Zeros_Esquerda(QString::number(Campo_Pedido("ID_Pedido_Compra")), 6);
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const Vetor_Dinamico_Padrao diretoria =
        Select_Generico_Linha_SCO(QStringLiteral("Select ID_Responsavel_Diretoria  From CO_Parametro  Where ID_Empresa = ") + empresa);
    QStringList ids;
    // A company without a board responsible, or with a null one, adds no id here; the further
    // recipients are still looked up.
    for (const QString &id : diretoria)
        if (apvInteiro(id) > 0)
            ids << QString::number(apvInteiro(id));
    QDomDocument lista;
    Carregar_XML(lista, Select_Generico_XML_SCO(
                            QStringLiteral("Select ID_Entidade  From CO_Destinatario_Aprovacao_Pedido  Where ID_Empresa = %1"
                                           "    and ID_Entidade <> %2  Order By ID_Entidade")
                                .arg(empresa, vx::sqlNumber(frmMain->Entidade_Atual))));
    // Reads the first child of each item whatever its name, so ID_Entidade must remain the first
    // column of the select.
    for (QDomElement item = lista.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item")))
        if (const int id = apvInteiro(item.firstChildElement().text()); id > 0)
            ids << QString::number(id);
    for (const QString &id : ids)
        Enviar_EMail_Entidades(assunto, corpo, false, true, {id});
}

// ---- The changes text of an approved order ----

QString TfrmCO_Pedido::Texto_Alteracoes_Pedido() const
{
    // "a" is the header stored when editing began and "n" is the header now, so the stored copy
    // must have been taken from this same order. The carrier is not compared, although both
    // structures hold it.
    const TValores_Atuais_Pedido &a = Valores_Atuais_Pedido;
    const TValores_Atuais_Pedido n = Valores_do_Pedido();
    QStringList linhas;
    // A change is decided by the flag alone; the texts only illustrate it. Two different ids with
    // the same description therefore still produce a line.
    const auto texto = [&](bool mudou, const char *frase, const QString &antes, int brancos, const QString &depois) {
        if (mudou)
            linhas << Linha_Alteracao(QString::fromUtf8(frase), antes, brancos, depois);
    };
    // Compares the unrounded values and formats them only for display: a financial expense going
    // from 1.5 to 2 is shown as 1.50 and 2.00.
    const auto numero = [&](double antes, double depois, const char *frase, int brancos, const char *formato) {
        texto(antes != depois, frase, vx::formatFloat(QString::fromLatin1(formato), antes), brancos,
              vx::formatFloat(QString::fromLatin1(formato), depois));
    };
    texto(a.ID_CO_Tipo_Pedido != n.ID_CO_Tipo_Pedido, "O Tipo de Pedido foi alterado de ", a.Descricao_ID_CO_Tipo_Pedido, 28,
          n.Descricao_ID_CO_Tipo_Pedido);
    texto(a.ID_Origem_Compra != n.ID_Origem_Compra, "A Origem da Compra foi alterada de ", a.Descricao_ID_Origem_Compra, 30,
          n.Descricao_ID_Origem_Compra);
    texto(a.ID_Terceiro != n.ID_Terceiro, "O Fornecedor foi alterado de ", a.Descricao_ID_Terceiro, 24, n.Descricao_ID_Terceiro);
    texto(a.ID_Terceiro_Entrega != n.ID_Terceiro_Entrega, "O Local para Entrega foi alterado de ", a.Descricao_ID_Terceiro_Entrega, 32,
          n.Descricao_ID_Terceiro_Entrega);
    texto(a.ID_Tipo_Transporte != n.ID_Tipo_Transporte, "O Tipo de Transporte foi alterado de ", a.Descricao_ID_Tipo_Transporte, 32,
          n.Descricao_ID_Tipo_Transporte);
    texto(a.ID_Condicao_Pagamento != n.ID_Condicao_Pagamento, "A Condição de Pagamento foi alterada de ", a.Descricao_ID_Condicao_Pagamento,
          35, n.Descricao_ID_Condicao_Pagamento);
    numero(a.Perc_Despesa_Financeira, n.Perc_Despesa_Financeira, "O Percentual de Despesa Financeira foi alterado de ", 46, "0.00");
    numero(a.Vlr_Tot_ICMS_Complementar, n.Vlr_Tot_ICMS_Complementar, "O Valor Total de ICMS Complementar foi alterado de ", 46,
           "#,##0.00");
    numero(a.Vlr_Tot_IPI_Complementar, n.Vlr_Tot_IPI_Complementar, "O Valor Total de IPI Complementar foi alterado de ", 45, "#,##0.00");
    // Blanks or line breaks added at either end of the note don't count as a change, but when
    // there is one, both notes are shown untrimmed.
    texto(a.CO_Pedido_Observacao.trimmed() != n.CO_Pedido_Observacao.trimmed(), "A Observação foi alterada de ", a.CO_Pedido_Observacao, 24,
          n.CO_Pedido_Observacao);
    // With no differences the list is empty and so is the result; the break goes only between
    // lines, not after the last.
    return linhas.join(kQuebra_Aviso);
}
