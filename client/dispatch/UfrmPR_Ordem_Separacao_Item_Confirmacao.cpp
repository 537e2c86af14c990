// The item window's save: the rules a separation item passes before it is written (reservation,
// quantities, programme, dimensions, weight per piece, raw-material code), the generated lot
// in the expedition warehouse, and the LCG plate swap of an item awaiting execution.

#include "client/dispatch/UfrmPR_Ordem_Separacao_Item.h"

#include "client/shell/Certificado_Lote.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLineEdit>

namespace separacao_confirmacao {

// Product group number that Grupo_Produto_Lote is compared with. Lots of this group skip the
// quality certificate check, may only be separated whole, and are the only ones the plate swap
// accepts.
constexpr int Grupo_LCG = 10;
// Warehouse written as the child's for every item that passes through Gerar_Lote_Filho, whether
// the child is a lot of its own or the parent itself.
constexpr int Almoxarifado_Lote_Gerado = 6;
// Upper limit for the requested, net and gross quantities of an item whose child lot is the parent
// lot itself. Exactly 40 still passes.
constexpr int Limite_Lote_Inteiro = 40;

// Quantities are compared at three decimals, ties to even.
vx::Decimal arred(const vx::Decimal &v)
{
    // Both sides of a comparison go through here, so differences beyond the third decimal do not
    // count: 12.3456 and 12.346 are equal. On a tie the last digit becomes even: 1.0005 gives
    // 1.000 and 1.0015 gives 1.002.
    return v.round(3, vx::Rounding::HalfEven);
}

vx::Decimal decimal(const QString &texto)
{
    return vx::strToDecimalDef(texto.trimmed());
}

// The form in which a lot is shown to the user: series "A" and lot 123 give "A000123".
// Gerar_Lote_Filho takes the same form apart when it reads the child lot's box.
QString loteSeis(const QString &serie, qint64 lote)
{
    return serie.trimmed() + Completar_Zeros_Esquerda(QString::number(lote), 6);
}

// A row that came back shorter than its select list reads as empty text from the missing column
// on, so callers may index by column position without checking the size first.
QString valorLinha(const Vetor_Dinamico_Padrao &linha, int i)
{
    return i < linha.size() ? linha.at(i).trimmed() : QString();
}

} // namespace separacao_confirmacao

using namespace separacao_confirmacao;

// Goes from the lot to its product, then to the product type, which carries the group. An answer
// that is not a number becomes 0, which differs from Grupo_LCG, so a lot that cannot be resolved
// is handled as a non-LCG lot.
int TfrmPR_Ordem_Separacao_Item::Grupo_Produto_Lote(const QString &Serie, qint64 Lote) const
{
    return int(vx::strToIntDef(
        Select_Generico_Valor_SPR(QStringLiteral("Select T.ID_Grupo_Produto From CE_Lote L, CE_Produto P, CE_Tipo_Produto T"
                                                 "  Where L.ID_Empresa = %1 and L.Serie_Lote = %2 and L.ID_Lote = %3"
                                                 "    and P.ID_Empresa = L.ID_Empresa and P.ID_Produto = L.ID_Produto"
                                                 "    and T.ID_Tipo_Produto = P.ID_Tipo_Produto")
                                      .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie.trimmed()), vx::sqlNumber(Lote)))
            .trimmed(),
        0));
}

// Order matters here: remember the child lot, validate (which may create a new child lot in
// stock), save the record, then either undo the stock side or finish the follow-up work. Each
// early return leaves Flag_Efetuando_Separacao as it was, so a second attempt is still treated as
// a separation.
void TfrmPR_Ordem_Separacao_Item::Confirmar_Item()
{
    // These four are filled by Gerar_Lote_Filho during the validation. They start empty so that a
    // lot noted by an earlier confirmation is not deleted by this one.
    Serie_Lote_Criado.clear();
    ID_Lote_Criado = 0;
    Serie_Lote_Abandonado.clear();
    ID_Lote_Abandonado = 0;
    // Taken before the save, because the question is whether the record was new when the user
    // confirmed, and the save changes the dataset's state.
    const bool inserindo = Inserindo();
    // Gerar_Lote_Filho overwrites these four fields inside Validar_Item, so their old contents
    // have to be read before it runs. They are put back if the save fails.
    const QString serieFilho = Campo("Serie_Lote_Filho")->asString();
    const vx::Value loteFilho = Campo("ID_Lote_Filho")->value();
    const vx::Value terceiroFilho = Campo("ID_Terceiro_Filho")->value();
    const vx::Value almoxFilho = Campo("ID_Almoxarifado_Filho")->value();
    if (!Validar_Item())
        return;
    // The base class does the actual write and reports the outcome only through Atualizacao_OK,
    // which is why that flag is tested next.
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK) {
        // A lot made for a save that did not happen would stay in stock with nobody using it.
        if (ID_Lote_Criado > 0) {
            Excluir_Lote_Gerado(Serie_Lote_Criado, ID_Lote_Criado);
            // Fields can only be written while the dataset is in an edit state, and the failed
            // save may have left it. The record then stays open with its former child lot, ready
            // for another attempt.
            if (!cdsPR_Ordem_Separacao_Item.isEditing())
                cdsPR_Ordem_Separacao_Item.edit();
            {
                Campo("Serie_Lote_Filho")->setAsString(serieFilho);
                Campo("ID_Lote_Filho")->setValue(loteFilho);
                Campo("ID_Terceiro_Filho")->setValue(terceiroFilho);
                Campo("ID_Almoxarifado_Filho")->setValue(almoxFilho);
            }
            // The child lot's boxes are not bound to the fields, so they have to be filled again
            // to show the restored lot.
            Atualizar_Item_Atual();
        }
        return;
    }
    // Done only now because, until the save succeeded, the stored item still pointed to this lot.
    // Deleting it earlier would leave the item without its child if the save failed.
    if (ID_Lote_Abandonado > 0)
        Excluir_Lote_Gerado(Serie_Lote_Abandonado, ID_Lote_Abandonado);
    // Needs the item to exist already, since the lengths belong to a saved item, and must precede
    // the reload below so that the reload brings the summed pieces.
    if (inserindo)
        Comprimentos_Novo_Item();
    // The status is asked of the server again here. This block has to stay before the next one:
    // that one sends the order back to status 1, after which this test would fail and the pending
    // certificates would not be requested.
    if (Status_OS() == 2) {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("criar_certificados_pendentes_os"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_separacao"), QString::number(FID_Ordem_Separacao));
        Enviar_e_Mostrar_Recusa(Enviar_Comando_SCQ, comando);
    }
    // Set for a new item put into an order that was in status 2. A refusal by the server is shown
    // but does not undo the saved item, and the flag is cleared either way so that the next save
    // does not repeat the command.
    if (Retornar_Status_OS_Para_Nao_Finalizada) {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("finalizar_pr_ordem_separacao"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_separacao"), QString::number(FID_Ordem_Separacao));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_status_ordem_separacao"), QStringLiteral("1"));
        Enviar_e_Mostrar_Recusa(Enviar_Comando_SPR, comando);
        Retornar_Status_OS_Para_Nao_Finalizada = false;
    }
    // The current item number is read before the items are opened again, because the reload loses
    // the position. The rights follow, since they depend on the record now current and on the
    // order's status, which may just have changed.
    Recarregar_Itens(Item_Atual());
    Aplicar_Direitos();
    Flag_Efetuando_Separacao = false;
}

// Runs the rules one after the other and stops at the first that fails, after telling the user
// why. Plain refusals and questions are mixed: a question the user declines ends the confirmation
// just as a refusal does. The stock command of Gerar_Lote_Filho comes late, so that the rules
// ahead of it are settled before anything is written to stock.
bool TfrmPR_Ordem_Separacao_Item::Validar_Item()
{
    // Has to come before any field is read: a value still being typed in the focused control would
    // otherwise be missing from the checks.
    if (!Gravar_Controle_Atual())
        return false;
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString serie = Campo("Serie_Lote")->asString().trimmed();
    const qint64 lote = Campo("ID_Lote")->asInteger();
    const int pedido = int(Campo("ID_Pedido_Venda")->asInteger());
    const int itemPV = int(Campo("ID_Pedido_Venda_Item")->asInteger());
    const QDate entrega = Campo("Data_Entrega_Item_PV")->asDate();
    // The parent lot balance, with the columns of a table alias when one is given.
    const auto doSaldo = [&](const QString &t) {
        // A stock balance is identified by five keys: company, series, lot, warehouse and third
        // party. The prefix goes before each column name: "I." gives "I.ID_Empresa = ...", an
        // empty one gives bare names. All values go into a single arg call, so a percent sign
        // inside the series text is not taken for another placeholder.
        return QStringLiteral("%6ID_Empresa = %1 and %6Serie_Lote = %2 and %6ID_Lote = %3 and %6ID_Almoxarifado = %4 and %6ID_Terceiro = %5")
            .arg(empresa, vx::sqlText(serie), vx::sqlNumber(lote), vx::sqlNumber(Campo("ID_Almoxarifado")->asInteger()),
                 vx::sqlNumber(Campo("ID_Terceiro")->asInteger()), t);
    };
    const QString saldoLote = doSaldo(QString());
    // The three keys of one delivery: sales order, its item and the delivery date, the date
    // without its time. Together with saldoLote it picks the reservation of this lot for this
    // delivery.
    const QString daEntrega = QStringLiteral("ID_Pedido_Venda = %1 and ID_Pedido_Venda_Item = %2 and Data_Entrega_Item_PV = %3")
                                  .arg(vx::sqlNumber(pedido), vx::sqlNumber(itemPV), vx::sqlDate(entrega));
    const auto contar = [](const QString &sql) { return vx::strToIntDef(Select_Generico_Valor_SPR(sql).trimmed(), 0); };

    // The requested and separated quantities are read twice, from the record and from the boxes on
    // screen. The rules below use one or the other, so a change to either source affects only part
    // of them.
    const vx::Decimal solicitada = Campo("Quantidade_Solicitada")->asDecimal();
    const vx::Decimal caixaSolicitada = dbcalcQuantidade_Solicitada->value();
    const vx::Decimal caixaSeparada = dbcalcQuantidade_Separada->value();
    const vx::Decimal caixaBruta = dbcalcQuantidade_Bruta_Separada->value();
    const vx::Decimal separada = Campo("Quantidade_Separada")->asDecimal();
    const vx::Decimal bruta = Campo("Quantidade_Bruta_Separada")->asDecimal();

    if (solicitada <= vx::Decimal()) {
        vx::information(QStringLiteral("É obrigatório informar a quantidade solicitada!"));
        return false;
    }
    // Applies only while the system setting is on and the lot is not LCG. The called routine
    // returns the reason for refusal as text, and an empty text means that the lot passes.
    if (Verificar_Travar_Programacao_Tolerancia() && Grupo_Produto_Lote(serie, lote) != Grupo_LCG) {
        const QString certificado = Validar_Certificado_Qualidade_do_Lote(pedido, itemPV, serie, int(lote)).trimmed();
        if (!certificado.isEmpty()) {
            vx::information(certificado);
            return false;
        }
    }
    // The reservation must be for this very delivery and this very balance, be active and not yet
    // confirmed. A null confirmation mark counts as not confirmed.
    if (contar(QStringLiteral("Select Count(*) From VD_Pedido_Item_Entrega_Reserva  Where %1 and %2"
                              " and Reserva_Ativa = 'S' and IsNull(Reserva_Confirm, 'N') <> 'S'")
                   .arg(daEntrega, saldoLote))
        <= 0) {
        vx::information(QStringLiteral("O Lote Pai solicitado não possui reserva ativa, favor verificar!"));
        return false;
    }
    // Looks for another active item (status 1) with the same delivery and the same parent balance
    // in an order whose status is neither 3 nor 4. The last condition leaves out the item being
    // saved: for order 12, item 3, the rows 12/4 and 15/3 count but 12/3 does not. The same
    // delivery served from a different lot passes.
    if (contar(QStringLiteral("Select IsNull(Count(*), 0) From PR_Ordem_Separacao_Item I, PR_Ordem_Separacao O"
                              "  Where O.ID_Ordem_Separacao = I.ID_Ordem_Separacao and O.ID_Status_Ordem_Separacao Not In (4, 3)"
                              "    and I.ID_Status_OS_Item = 1 and I.ID_Pedido_Venda = %1 and I.ID_Pedido_Venda_Item = %2"
                              "    and I.Data_Entrega_Item_PV = %3 and %4"
                              "    and (I.ID_Ordem_Separacao <> %5 or (I.ID_Ordem_Separacao = %5 and I.ID_Ordem_Separacao_Item <> %6))")
                   .arg(vx::sqlNumber(pedido), vx::sqlNumber(itemPV), vx::sqlDate(entrega), doSaldo(QStringLiteral("I.")), vx::sqlNumber(FID_Ordem_Separacao),
                        vx::sqlNumber(Campo("ID_Ordem_Separacao_Item")->asInteger())))
        > 0) {
        vx::information(QStringLiteral("Já existe uma outra O.S. para este PV/Item/Entrega"));
        return false;
    }
    const vx::Decimal reservada = decimal(Select_Generico_Valor_Geral(
        QStringLiteral("Select IsNull(Quantidade_Reservada_PV, 0) From VD_Pedido_Item_Entrega_Reserva  Where %1 and %2").arg(daEntrega, saldoLote)));
    // The planner cannot ask for more or less than was reserved: with 5.000 reserved, 4.999 and
    // 5.001 are both refused. On a mismatch the cursor goes to the box with its content selected,
    // ready to be typed over.
    if (arred(reservada) != arred(caixaSolicitada)) {
        vx::information(QStringLiteral("A quantidade solicitada na O.S. difere da quantidade reservada no Pedido de Venda!"));
        dbcalcQuantidade_Solicitada->setFocus();
        dbcalcQuantidade_Solicitada->selectAll();
        return false;
    }
    if (arred(separada) > arred(bruta)) {
        vx::information(QStringLiteral("A Quantidade Separada é maior que a Quantidade Bruta Separada, Verifique!"));
        return false;
    }
    // The factor is built from text so that it is exactly 1.4. For 10 requested, 14 separated
    // passes and 14.001 is refused; this comparison is not rounded.
    if (separada > solicitada * vx::Decimal::fromString(u"1.4")) {
        vx::information(QStringLiteral("Quantidade separada não pode ser 40% maior que a quantidade solicitada!!!"));
        return false;
    }

    // What is already programmed for the delivery and what the customer ordered for it. Both are
    // kept in members, and the first is corrected below when an existing item is edited.
    Qtde_Separada_Pronta = Retornar_Quantidade_Programada_Item_PV(pedido, itemPV, entrega);
    Qtde_Item_entrega_PV = Retornar_Quantidade_Pedida_Item_PV(pedido, itemPV, entrega);
    // Without this an edited item would be counted twice. Example: 100 ordered, 80 programmed, of
    // which 30 are this item's stored quantity. Changing it to 45 gives 45 + 50 = 95, which fits;
    // without the subtraction it would be 125 and the user would be asked needlessly.
    if (!Inserindo())
        // The programme counts this item as the server has it, whatever the box now says.
        Qtde_Separada_Pronta -= decimal(Select_Generico_Valor_SPR(
            QStringLiteral("Select IsNull(Quantidade_Solicitada, 0) From PR_Ordem_Separacao_Item"
                           "  Where ID_Empresa = %1 and ID_Ordem_Separacao = %2 and ID_Ordem_Separacao_Item = %3")
                .arg(empresa, vx::sqlNumber(FID_Ordem_Separacao), vx::sqlNumber(Item_Atual()))));
    // Going over the ordered quantity is not refused outright: the called routine decides, and
    // false from it ends the confirmation. Reaching exactly the ordered quantity raises no
    // question.
    if (arred(caixaSolicitada + Qtde_Separada_Pronta) > arred(Qtde_Item_entrega_PV)) {
        if (!Confirmar_Qtde_Programada_Acima_do_Pedido(this, pedido, itemPV, Campo("Data_Entrega_Item_PV")->asDateTime(), solicitada,
                                                       Qtde_Separada_Pronta, Qtde_Item_entrega_PV))
            return false;
    }
    // Child equal to parent means the item has no lot of its own, a state Gerar_Lote_Filho sets
    // when the stock module's reply brings no lot. Only then does the limit apply, to each of the
    // three boxes separately.
    if (serie == Campo("Serie_Lote_Filho")->asString().trimmed() && lote == Campo("ID_Lote_Filho")->asInteger()) {
        const vx::Decimal limite(Limite_Lote_Inteiro);
        if (caixaSolicitada > limite || caixaSeparada > limite || caixaBruta > limite) {
            vx::information(QStringLiteral("Impossível solicitar esta quantidade para separação!"));
            return false;
        }
    }
    // Zero means that nothing has been separated yet and passes. Once there is a quantity it must
    // reach the requested one, and the earlier rule caps it at 1.4 times that: for 10 requested,
    // either 0 or 10 to 14.
    if (caixaSeparada > vx::Decimal() && caixaSeparada < caixaSolicitada) {
        vx::information(QStringLiteral("Impossível separar a quantidade solicitada!"));
        return false;
    }
    if (Flag_Efetuando_Separacao
        && contar(QStringLiteral("Select Count(*) From VD_Pedido_Item_Entrega_Reserva  Where ID_Empresa = %1 and ID_Pedido_Venda = %2"
                                 " and ID_Pedido_Venda_Item = %3 and %4 and Reserva_Ativa = 'S'")
                      .arg(empresa, vx::sqlNumber(pedido), vx::sqlNumber(itemPV), saldoLote))
               <= 0) {
        vx::information(QStringLiteral("Não existe Reserva Ativa para o item informado."));
        return false;
    }
    if (Avisar_Lote_Exige_NF_Simbolica(serie, int(lote)))
        return false;
    const QString doLote = QStringLiteral("ID_Empresa = %1 and Serie_Lote = %2 and ID_Lote = %3").arg(empresa, vx::sqlText(serie), vx::sqlNumber(lote));
    // For a lot owned by someone else, the separated quantity may not exceed the balance in stock;
    // the company's own lots are not limited here. A lot without an owner reads as 0 and is
    // compared as such. The balance is queried only when the owner differs.
    if (contar(QStringLiteral("Select Count(*) From CE_Lote  Where %1 and IsNull(Proprietario_Lote, 0) <> %2")
                   .arg(doLote, vx::sqlNumber(Retornar_Terceiro_Empresa_Atual())))
            > 0
        && separada > decimal(Select_Generico_Valor_SPR(QStringLiteral("Select IsNull(Saldo_Atual_Lote, 0) From CE_Lote_Saldo  Where ") + saldoLote))) {
        vx::information(QStringLiteral("Quantidade Separada do Lote pertencente a um Terceiro, excede a quantidade atual do estoque. Favor verificar!"));
        return false;
    }

    // The order of the columns matters to the code below: 0 to 6 are the dimensions in the sales
    // order item, 7 to 13 the same dimensions of the lot in the same order, 14 and 15 the DECAPADO
    // marks of the ordered product and of the lot's product.
    const Vetor_Dinamico_Padrao dimensoes = Select_Generico_Linha_SPR(
        QStringLiteral("Select IsNull(I.Espessura_PV, 0), IsNull(I.Largura_PV, 0), IsNull(I.Comprimento_PV, 0), IsNull(I.Base_PV, 0),"
                       " IsNull(I.Aba_PV, 0), IsNull(I.Abinha_PV, 0), IsNull(I.Diametro_PV, 0),"
                       " IsNull(L.Espessura_Lote, 0), IsNull(L.Largura_Lote, 0), IsNull(L.Comprimento_Lote, 0), IsNull(L.Base_Lote, 0),"
                       " IsNull(L.Aba_Lote, 0), IsNull(L.Abinha_Lote, 0), IsNull(L.Diametro_Lote, 0),"
                       " (Select IsNull(P.Material_Decapado, 'N') From CE_Produto P Where P.ID_Empresa = I.ID_Empresa and P.ID_Produto = I.ID_Produto),"
                       " (Select IsNull(Q.Material_Decapado, 'N') From CE_Produto Q Where Q.ID_Empresa = L.ID_Empresa and Q.ID_Produto = L.ID_Produto)"
                       "  From VD_Pedido_Item I, CE_Lote L"
                       "  Where I.ID_Pedido_Venda = %1 and I.ID_Pedido_Venda_Item = %2"
                       "    and L.ID_Empresa = %3 and L.Serie_Lote = %4 and L.ID_Lote = %5")
            .arg(vx::sqlNumber(pedido), vx::sqlNumber(itemPV), empresa, vx::sqlText(serie), vx::sqlNumber(lote)));
    // If the order item or the lot gives no full row there is nothing to compare, and both
    // questions are skipped.
    if (dimensoes.size() >= 16) {
        bool diferem = false;
        // Each ordered dimension is set against the lot's seven columns further on: the width in
        // column 1 against the lot's width in column 8. A null dimension was read as 0, so it
        // matches only another missing or zero one.
        for (int i = 0; i < 7; ++i)
            diferem = diferem || arred(decimal(dimensoes.at(i))) != arred(decimal(dimensoes.at(i + 7)));
        if (diferem && !vx::confirmNoPreselected(QStringLiteral("Dimensões não conferem com as informadas no Pedido de Venda! Confirma mesmo assim?")))
            return false;
        const QString decapadoPV = valorLinha(dimensoes, 14), decapadoOS = valorLinha(dimensoes, 15);
        // The text depends on which side is DECAPADO: "S" in the sales order means the lot falls
        // short of the order, otherwise the lot has a treatment that was not ordered. The user may
        // accept either case.
        if (decapadoPV != decapadoOS
            && !vx::confirmNoPreselected(decapadoPV == QLatin1String("S")
                                             ? QStringLiteral("Material solicitado no PV é DECAPADO. O material que esta sendo separado não atende "
                                                              "as especificações do Pedido de Venda!!! Confirma mesmo assim?")
                                             : QStringLiteral("Material que esta sendo separado é DECAPADO. O Pedido de Venda não solicita o "
                                                              "material com este tipo de especificação!!! Confirma mesmo assim?")))
            return false;
    }

    // Only the planner's insert or edit settles the child lot. While the warehouse separates, the
    // child chosen then is kept and no stock command is sent from here.
    if (!Flag_Efetuando_Separacao) {
        const vx::Decimal saldoPai =
            decimal(Select_Generico_Valor_SPR(QStringLiteral("Select IsNull(Saldo_Atual_Lote, 0) From CE_Lote_Saldo  Where ") + saldoLote));
        // An LCG plate cannot be split, so asking for less than the parent's balance is refused:
        // with 8.240 in stock, 8.239 fails and 8.240 passes.
        if (Grupo_Produto_Lote(serie, lote) == Grupo_LCG && arred(caixaSolicitada) < arred(saldoPai)) {
            vx::information(QStringLiteral("Somente é permitida a separação da quantidade total de lotes de Chapa Grossa LCG!!!"));
            return false;
        }
        // Sends a command to the stock module and changes the child lot fields, so the rules that
        // can refuse without touching stock belong above this call.
        if (!Gerar_Lote_Filho())
            return false;
    }

    // Finds a weight only for a saved item whose sales order item is invoiced by pieces and has a
    // technical sheet for the same customer, product and customer code. A new item is looked up as
    // number 0, which is meant to match no row, and the weight check is then skipped.
    const vx::Decimal peso = arred(decimal(Select_Generico_Valor_SPR(
        QStringLiteral("Select IsNull(F.Peso_por_Peca, 0) From PR_Ordem_Separacao_Item S, VD_Pedido V, VD_Pedido_Item I,"
                       " VD_Ficha_Tec_Cliente_Produto F"
                       "  Where S.ID_Empresa = %1 and S.ID_Ordem_Separacao = %2 and S.ID_Ordem_Separacao_Item = %3"
                       "    and V.ID_Pedido_Venda = S.ID_Pedido_Venda and I.ID_Pedido_Venda = S.ID_Pedido_Venda"
                       "    and I.ID_Pedido_Venda_Item = S.ID_Pedido_Venda_Item and I.Faturamento_por_Pecas = 'S'"
                       "    and F.ID_Terceiro = V.ID_Terceiro and F.ID_Produto = I.ID_Produto"
                       "    and RTrim(F.Codigo_Material_Cliente) = RTrim(I.Codigo_Material_no_Cliente)")
            .arg(empresa, vx::sqlNumber(FID_Ordem_Separacao), vx::sqlNumber(Inserindo() ? 0 : Item_Atual())))));
    if (peso > vx::Decimal()) {
        const vx::Decimal tolerancia = peso * vx::Decimal::fromString(u"0.003");
        const vx::Decimal pecas(Campo("Qtde_Pecas_Separada")->asInteger());
        const vx::Decimal mil(1000);
        const vx::Decimal liquida = arred(separada);
        // The net quantity must lie within 0.3% of pieces times weight per piece, divided by 1000
        // to reach the unit of the quantity. Example: 100 pieces at 20 give a tolerance of 0.06
        // and the limits 100 * 19.94 / 1000 = 1.994 and 100 * 20.06 / 1000 = 2.006, both allowed.
        // With 0 pieces only a quantity of 0 passes.
        if (liquida < arred(pecas * (peso - tolerancia) / mil) || liquida > arred(pecas * (peso + tolerancia) / mil)) {
            const QString texto = QStringLiteral("Item: ") + Completar_Zeros_Esquerda(QString::number(cdsPR_Ordem_Separacao_Item.recNo()), 3)
                                  + QStringLiteral(" - Peso informado ") + vx::formatFloat(QStringLiteral("#,##0.000"), separada)
                                  + QStringLiteral(" difere do peso por peça da Ficha Técnica ") + vx::formatFloat(QStringLiteral("#,##0.000"), peso)
                                  + QStringLiteral("\r");
            // Outside the tolerance two things are needed: the user must hold this behaviour, and
            // must then confirm. Without the right the item is refused and no question is asked.
            if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Peso_por_Peca_fora_da_FT, false)) {
                vx::information(texto + QStringLiteral("Apenas usuários autorizados podem efetuar o Recebimento de OS com o peso por peça "
                                                       "diferente do permitido na FT"));
                return false;
            }
            if (!vx::confirmNoPreselected(texto + QStringLiteral("Confirma mesmo assim o Recebimento deste item?")))
                return false;
        }
    }
    // Kept last because accepting a mismatch there leads to an e-mail, which should not be written
    // for an item that another rule would still refuse.
    return Conferir_Materia_Prima();
}

// Chooses between two stock commands. If the request covers the parent's whole balance, the parent
// only gets a balance record in the generated lots' warehouse; otherwise a child lot is created,
// or the item's existing one updated. The fields of the child are changed only after the stock
// module has accepted. They are still unsaved then, which is why Confirmar_Item can restore them.
bool TfrmPR_Ordem_Separacao_Item::Gerar_Lote_Filho()
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString serie = Campo("Serie_Lote")->asString().trimmed();
    const qint64 lote = Campo("ID_Lote")->asInteger();
    const QString serieAtual = Campo("Serie_Lote_Filho")->asString().trimmed();
    const qint64 loteAtual = Campo("ID_Lote_Filho")->asInteger();
    // True when the item already has a child lot different from its parent. With parent A 123, a
    // child A 456 is its own; a child A 123 is the parent itself and must never be treated as a
    // generated lot, or the parent would be updated or deleted in its place.
    const bool filhoProprio = !serieAtual.isEmpty() && loteAtual > 0 && (serieAtual != serie || loteAtual != lote);
    // The values are picked up by position further down (0 the product, 1 the quality, 5 to 11 the
    // dimensions), so a column added in the middle of this list shifts the ones after it.
    const Vetor_Dinamico_Padrao pai = Select_Generico_Linha_SPR(
        QStringLiteral("Select ID_Produto_Inicial, ID_Qualid_Material, ID_Fornecedor, Numero_Lote_Fornecedor, ID_Tipo_Lote, Espessura_Lote,"
                       " Largura_Lote, Comprimento_Lote, Base_Lote, Aba_Lote, Abinha_Lote, Diametro_Lote"
                       "  From CE_Lote  Where ID_Empresa = %1 and Serie_Lote = %2 and ID_Lote = %3")
            .arg(empresa, vx::sqlText(serie), vx::sqlNumber(lote)));
    const vx::Decimal saldoPai = decimal(Select_Generico_Valor_SPR(
        QStringLiteral("Select IsNull(Saldo_Atual_Lote, 0) From CE_Lote_Saldo"
                       "  Where ID_Empresa = %1 and Serie_Lote = %2 and ID_Lote = %3 and ID_Almoxarifado = %4 and ID_Terceiro = %5")
            .arg(empresa, vx::sqlText(serie), vx::sqlNumber(lote), vx::sqlNumber(Campo("ID_Almoxarifado")->asInteger()),
                 vx::sqlNumber(Campo("ID_Terceiro")->asInteger()))));
    QDomDocument comando;
    bool comFilho = false;
    // Compared at three decimals: a request of 5.000 on a balance of 5.0004 takes the whole parent
    // instead of leaving a remainder of 0.0004 behind.
    if (arred(dbcalcQuantidade_Solicitada->value()) >= arred(saldoPai)) {
        Criar_Raiz_XML(comando, QStringLiteral("criar_registro_na_tabela_ce_lote_saldo"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
        Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), serie);
        Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(lote));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(Campo("ID_Terceiro")->asInteger()));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_almoxarifado"), QString::number(Almoxarifado_Lote_Gerado));
        // The item now takes the whole parent: its own child, if it had one, goes after the save.
        if (filhoProprio && !Inserindo()) {
            // Only noted here. The stored item still refers to this lot, so Confirmar_Item deletes
            // it after the save and leaves it alone if the save fails.
            Serie_Lote_Abandonado = serieAtual;
            ID_Lote_Abandonado = loteAtual;
        }
    } else {
        Criar_Raiz_XML(comando, QStringLiteral("update_ce_lote_producao"));
        const auto add = [&](const char *nome, const QString &valor) { Adicionar_Elemento_XML(comando, QString::fromLatin1(nome), valor); };
        add("id_empresa", QString::number(frmMain->Empresa_Atual));
        add("serie_lote_pai", serie);
        add("id_lote_pai", QString::number(lote));
        add("id_produto_inicial", valorLinha(pai, 0));
        add("id_qualid_material", valorLinha(pai, 1));
        add("id_fornecedor", valorLinha(pai, 2));
        // Pads the parent's number to six digits: series "A" and lot 123 give "00000123", of which
        // the last six are kept, so the text sent is "A000123".
        add("numero_lote_fornecedor", serie + (QStringLiteral("00000") + QString::number(lote)).right(6));
        // A new item has nothing separated yet, so its child lot starts at 0. An edited item sends
        // the separated quantity it already has, so that the update does not wipe it.
        add("quantidade_lote", Inserindo() ? QStringLiteral("0") : vx::floatToStr(Campo("Quantidade_Separada")->asDecimal()));
        add("id_tipo_lote", valorLinha(pai, 4));
        // Comes from the display box and not from the query above, so the box must be showing the
        // description of this item's parent lot when the save starts.
        add("descricao_lote", edtDescricao_Lote->text());
        add("espessura_lote", valorLinha(pai, 5));
        add("largura_lote", valorLinha(pai, 6));
        add("comprimento_lote", valorLinha(pai, 7));
        add("base_lote", valorLinha(pai, 8));
        add("aba_lote", valorLinha(pai, 9));
        add("abinha_lote", valorLinha(pai, 10));
        add("diametro_lote", valorLinha(pai, 11));
        add("id_tipo_destino", QStringLiteral("1"));
        add("certif_qualid_acompanha", QStringLiteral("N"));
        // The order itself stands as the receipt document of the generated lot: series OS with the
        // order's number, by which the lot can be traced back to it.
        add("serie_nf_recebimento", QStringLiteral("OS"));
        add("nota_fiscal_recebimento", QString::number(FID_Ordem_Separacao));
        add("id_resp_entrada_lote", QString::number(frmMain->Entidade_Atual));
        add("id_terceiro_lote_pai", QString::number(Campo("ID_Terceiro")->asInteger()));
        add("id_almoxarifado_lote_pai", QString::number(Campo("ID_Almoxarifado")->asInteger()));
        // The item's own child lot is updated rather than a second one made beside it.
        const QString caixa = edtLote_Filho->text().trimmed();
        // A new item may already show a child lot in the box. Its text is split by position, one
        // character of series and six digits: "A000123" gives series "A" and lot 123. This relies
        // on the series being a single character.
        if (Inserindo() && !caixa.isEmpty()) {
            add("serie_lote_filho", caixa.left(1));
            add("id_lote_filho", QString::number(caixa.mid(1, 6).toLongLong()));
            comFilho = true;
        } else if (!Inserindo() && filhoProprio) {
            add("serie_lote_filho", serieAtual);
            add("id_lote_filho", QString::number(loteAtual));
            comFilho = true;
        }
    }
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    // Returning here leaves the child fields untouched, so the record keeps the lot it had before
    // the attempt.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return false;
    }
    const QDomElement raiz = resposta.Xml.documentElement();
    if (!resposta.Texto.trimmed().isEmpty() && !raiz.isNull()) {
        const QString serieNova = raiz.firstChildElement(QStringLiteral("serie_lote_filho")).text().trimmed();
        const qint64 loteNovo = raiz.firstChildElement(QStringLiteral("id_lote_filho")).text().trimmed().toLongLong();
        Campo("Serie_Lote_Filho")->setAsString(serieNova);
        Campo("ID_Lote_Filho")->setAsInteger(loteNovo);
        // Only a lot this command created is noted for withdrawal. An existing child that was
        // merely updated is still used by the stored item and must survive a failed save.
        if (!comFilho) {
            Serie_Lote_Criado = serieNova;
            ID_Lote_Criado = loteNovo;
        }
    } else {
        // A reply without content names no child lot, so the item is served from the parent
        // itself. This is the state in which the limit of 40 applies at the next confirmation.
        Campo("Serie_Lote_Filho")->setAsString(serie);
        Campo("ID_Lote_Filho")->setAsInteger(lote);
    }
    // The child stays with the parent's third party; only the warehouse changes.
    Campo("ID_Terceiro_Filho")->setAsInteger(Campo("ID_Terceiro")->asInteger());
    Campo("ID_Almoxarifado_Filho")->setAsInteger(Almoxarifado_Lote_Gerado);
    return true;
}

// Serves both ends of a confirmation: the lot created for a save that failed, and the old child of
// an item that now takes the whole parent. A refusal is shown to the user, but the callers are not
// told and carry on.
void TfrmPR_Ordem_Separacao_Item::Excluir_Lote_Gerado(const QString &Serie, qint64 Lote)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("delete_ce_lote_producao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote_filho"), Serie.trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote_filho"), QString::number(Lote));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_destino"), QStringLiteral("1"));
    Enviar_e_Mostrar_Recusa(Enviar_Comando_SCE, comando);
}

// Returns true without a question when the item has no sales order item, when the lot belongs to
// the company itself, or when the two codes agree. Only material of another owner is therefore
// compared. If the user goes ahead despite a difference, a message to the superior is offered
// first.
bool TfrmPR_Ordem_Separacao_Item::Conferir_Materia_Prima()
{
    const qint64 pedido = Campo("ID_Pedido_Venda")->asInteger();
    const qint64 itemPV = Campo("ID_Pedido_Venda_Item")->asInteger();
    if (pedido <= 0 || itemPV <= 0)
        return true;
    const QString serie = Campo("Serie_Lote")->asString().trimmed();
    const qint64 lote = Campo("ID_Lote")->asInteger();
    const QString doLote = QStringLiteral("ID_Empresa = %1 and Serie_Lote = %2 and ID_Lote = %3")
                               .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(lote));
    const qint64 dono = vx::strToIntDef(Select_Generico_Valor_SPR(QStringLiteral("Select IsNull(Proprietario_Lote, 0) From CE_Lote  Where ") + doLote).trimmed(), 0);
    if (dono == Retornar_Terceiro_Empresa_Atual())
        return true;
    // The code expected by the customer, taken from the technical sheet for this customer, product
    // and customer code, and only from a sheet in status 4.
    const QString codigo = Select_Generico_Valor_SVD(
        QStringLiteral("Select F.Cod_Materia_Prima_Cliente From VD_Pedido V, VD_Pedido_Item I, VD_Ficha_Tec_Cliente_Produto F"
                       "  Where V.ID_Pedido_Venda = %1 and I.ID_Pedido_Venda = V.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = %2"
                       "    and F.ID_Terceiro = V.ID_Terceiro and F.ID_Produto = I.ID_Produto"
                       "    and F.Codigo_Material_Cliente = I.Codigo_Material_no_Cliente and F.ID_Status_FT_ClienteProduto = 4")
            .arg(vx::sqlNumber(pedido), vx::sqlNumber(itemPV)));
    // The supplier's number is read from the first parent lot, not from the lot itself, because
    // Gerar_Lote_Filho gives a generated lot a number made from its parent's series and number in
    // that column.
    const QString fornecedor = Select_Generico_Valor_SVD(
        QStringLiteral("Select P.Numero_Lote_Fornecedor From CE_Lote L, CE_Lote P"
                       "  Where L.ID_Empresa = %1 and L.Serie_Lote = %2 and L.ID_Lote = %3"
                       "    and P.ID_Empresa = L.ID_Empresa and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(lote)));
    // Two empty codes also count as equal and raise no question; one empty code against a filled
    // one does.
    if (codigo.trimmed() == fornecedor.trimmed())
        return true;
    if (!vx::confirmNoPreselected(QStringLiteral("Código da Matéria-Prima Aplicada Não Corresponde ao Código da Matéria-Prima da Ficha Técnica. "
                                                 "Deseja Prosseguir ?")))
        return false;
    Avisar_Materia_Prima();
    return true;
}

// Drafts an e-mail to the superior of the current user and lets the user finish it in the mail
// window. It has no result: giving up the message does not stop the confirmation, since the user
// has already accepted the difference.
void TfrmPR_Ordem_Separacao_Item::Avisar_Materia_Prima()
{
    const int superior = Retornar_Entidade_Pai(frmMain->Entidade_Atual);
    const QString login = Retornar_Login_Entidade(superior);
    TEMail_Rascunho rascunho;
    rascunho.Assunto = QStringLiteral("Criação de Destinos de O.S. Nº ") + QString::number(FID_Ordem_Separacao);
    rascunho.Corpo = QStringLiteral("Código da Matéria-Prima Aplicada Não Corresponde ao Código da Matéria-Prima da Ficha Técnica\r\r"
                                    "Responsável Inclusão O.S.: ")
                     + Retornar_Descricao_Entidade(frmMain->Entidade_Atual) + QStringLiteral("\r\r\rLote Pai: ")
                     + loteSeis(Campo("Serie_Lote")->asString(), Campo("ID_Lote")->asInteger());
    rascunho.Para_Nomes = login;
    rascunho.Para_Logins = login;
    rascunho.Assunto_Fixo = true;
    const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
    // An empty text means that there is nothing to send, and the item is saved all the same.
    if (escrito.Texto.trimmed().isEmpty())
        return;
    QStringList ids;
    if (escrito.Copia_Oculta_Marcada)
        ids << QString::number(frmMain->Entidade_Atual);
    // The superior's number is added after the addressees chosen in the window, so the notice
    // reaches them even if the user took their name out of the list.
    ids << escrito.IDs_Para << escrito.IDs_Com_Copia << QString::number(Retornar_ID_Entidade_do_Login(login));
    Enviar_EMail_Entidades(escrito.Assunto, escrito.Texto, false, false, ids);
}

// ---- The LCG plate swap ----

void TfrmPR_Ordem_Separacao_Item::btnSelecionar_Novo_Lote_Pai_LCGClick()
{
    // Swaps the parent lot of an item for another LCG lot: checks item and order, lets the user
    // choose a balance in the stock window, checks its quantity and sends one command to the
    // server. The dataset is not edited here; the new lot appears through the reload at the end.
    // The conditions in this line and the group test below end it without a message.
    if (!Tem_Item() || Editando() || !Permitir_Alterar_Lotes_LCG_OS)
        return;
    const QString serie = Campo("Serie_Lote")->asString().trimmed();
    const qint64 lote = Campo("ID_Lote")->asInteger();
    if (Grupo_Produto_Lote(serie, lote) != Grupo_LCG)
        return;
    // Status 1 is the active state of an item; any other is answered as cancelled.
    if (Campo("ID_Status_OS_Item")->asInteger() != 1) {
        vx::information(QStringLiteral("Um item Cancelado não pode ser modificado!"));
        return;
    }
    // Read from the server at this moment, as another user may have moved the order on since the
    // window was opened.
    if (Status_OS() != 2) {
        vx::information(QStringLiteral("Só é permitida a modificação em ordens de separação que estejam Aguardando Execução!!!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Você está alterando o Lote da Ordem de Separação. Esta alteração somente é permitida para materiais L.C.G.!\r"
                                    "Deseja prosseguir com a alteração do Lote?")))
        return;
    // The features of the present lot. They are handed to the stock window as suggestions, so that
    // it offers comparable plates.
    const Vetor_Dinamico_Padrao atual = Select_Generico_Linha_SPR(
        QStringLiteral("Select L.Espessura_Lote, L.Largura_Lote, L.Comprimento_Lote, L.ID_Qualid_Material, P.ID_Tipo_Produto, P.Material_Decapado,"
                       " T.ID_Grupo_Produto  From CE_Lote L, CE_Produto P, CE_Tipo_Produto T"
                       "  Where L.ID_Empresa = %1 and L.Serie_Lote = %2 and L.ID_Lote = %3"
                       "    and P.ID_Empresa = L.ID_Empresa and P.ID_Produto = L.ID_Produto and T.ID_Tipo_Produto = P.ID_Tipo_Produto")
            .arg(vx::sqlNumber(Campo("ID_Empresa")->asInteger()), vx::sqlText(serie), vx::sqlNumber(lote)));
    Espessura_Lote_LCG = decimal(valorLinha(atual, 0)).toDouble();
    Largura_Lote_LCG = decimal(valorLinha(atual, 1)).toDouble();
    Comprimento_Lote_LCG = decimal(valorLinha(atual, 2)).toDouble();
    Qualidade_Lote_LCG = int(vx::strToIntDef(valorLinha(atual, 3), 0));
    ID_Tipo_Produto_LCG = int(vx::strToIntDef(valorLinha(atual, 4), 0));
    Material_Decapado_LCG = valorLinha(atual, 5);
    ID_Grupo_Produto_LCG = int(vx::strToIntDef(valorLinha(atual, 6), 0));
    // The members keep their values between clicks. Without this reset, closing the stock window
    // without a choice would go on with the lot chosen the time before.
    Serie_Lote_LCG.clear();
    ID_Lote_LCG = ID_Almoxarifado_LCG = ID_Terceiro_LCG = 0;
    Saldo_Lote_LCG = 0;

    int empresa = 0;
    QString serieEscolhida;
    int loteEscolhido = 0, almoxEscolhido = 0, terceiroEscolhido = 0;
    QString saldoEscolhido;
    // The first function fills the window's inputs, the second reads the chosen balance back into
    // the local variables, which the code after this call relies on. The properties are found by
    // name at run time, so a misspelt name is not caught by the compiler.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmSaldos_em_Estoque"), this,
        [&](QWidget &w) {
            w.setProperty("Retorno_de_Lote", true);
            w.setProperty("Tipo_Processo_Chamado", 1);
            w.setProperty("Material_LCG", true);
            w.setProperty("Produto_Sugerido", true);
            w.setProperty("Espessura_Sugerido", Espessura_Lote_LCG);
            w.setProperty("Largura_Sugerido", Largura_Lote_LCG);
            w.setProperty("Comprimento_Sugerido", Comprimento_Lote_LCG);
            w.setProperty("ID_Qualidade_Material_Sugerido", Qualidade_Lote_LCG);
            w.setProperty("ID_Tipo_Produto_Sugerido", ID_Tipo_Produto_LCG);
            w.setProperty("ID_Grupo_Produto_Sugerido", ID_Grupo_Produto_LCG);
            w.setProperty("Material_Decapado_Sugerido", Material_Decapado_LCG);
        },
        [&](QWidget &w) {
            empresa = w.property("ID_Empresa").toInt();
            serieEscolhida = w.property("Serie_Lote").toString().trimmed();
            loteEscolhido = w.property("ID_Lote").toInt();
            almoxEscolhido = w.property("ID_Almoxarifado").toInt();
            terceiroEscolhido = w.property("ID_Terceiro").toInt();
            // Kept as text as well, so that the quantity bounds further down can be computed in
            // exact decimals and not from a binary double.
            saldoEscolhido = w.property("Saldo_Lote").toString().trimmed();
        });
    // Company 0 means that nothing was chosen. A lot awaiting inspection is dropped in the same
    // way, and both cases end in the message that no lot was selected.
    if (empresa != 0 && !Verificar_Lote_Aguardando_Inspecao(serieEscolhida, loteEscolhido)) {
        if (Grupo_Produto_Lote(serieEscolhida, loteEscolhido) != Grupo_LCG) {
            vx::information(QStringLiteral("Produto selecionado não é LCG"));
            return;
        }
        Serie_Lote_LCG = serieEscolhida;
        ID_Lote_LCG = loteEscolhido;
        ID_Almoxarifado_LCG = almoxEscolhido;
        ID_Terceiro_LCG = terceiroEscolhido;
        Saldo_Lote_LCG = saldoEscolhido.toDouble();
    }
    if (Serie_Lote_LCG.isEmpty() || ID_Lote_LCG < 1) {
        vx::information(QStringLiteral("Nenhum lote foi selecionado"));
        return;
    }
    // Remembered before the command so that the reload can return to the same item.
    const int item = Item_Atual();
    // Choosing the lot the item already has sends nothing and asks nothing; the items are merely
    // loaded again.
    if (Serie_Lote_LCG != serie || ID_Lote_LCG != lote) {
        if (!vx::confirm(QStringLiteral("Confirma a alteração do Lote ") + loteSeis(serie, lote) + QStringLiteral("\rpara o Lote ")
                         + loteSeis(Serie_Lote_LCG, ID_Lote_LCG) + QStringLiteral(" ?")))
            return;
        // The bounds are exact decimal products: 10,500 on 10,000 is inside.
        const vx::Decimal solicitada = Campo("Quantidade_Solicitada")->asDecimal();
        // The tree gives its balance with a full stop, as registry properties carry decimals.
        const vx::Decimal saldo = vx::Decimal::tryParse(saldoEscolhido).value_or(vx::Decimal());
        // The new balance must lie between 95% and 105% of the requested quantity, both ends
        // included: for 10.000 requested, 9.500 passes and 9.499 is refused. A balance that cannot
        // be read counts as 0 and is refused for any positive request.
        if (solicitada * vx::Decimal::fromString(u"1.05") < saldo || solicitada * vx::Decimal::fromString(u"0.95") > saldo) {
            vx::information(QStringLiteral("Quantidade do lote selecionado não permitida"));
            return;
        }
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("efetuar_troca_lote_lcg_na_ordem_de_separacao"));
        const auto add = [&](const char *nome, const QString &valor) { Adicionar_Elemento_XML(comando, QString::fromLatin1(nome), valor); };
        const auto inteiro = [&](const char *campo) { return QString::number(Campo(campo)->asInteger()); };
        // The command names the old balance by its full key and the new one by the fields ending
        // in novo_lote, along with the delivery, so that the server can do the whole exchange in
        // one step.
        add("id_ordem_separacao", QString::number(FID_Ordem_Separacao));
        add("id_ordem_separacao_item", QString::number(item));
        add("id_pedido_venda", inteiro("ID_Pedido_Venda"));
        add("id_pedido_venda_item", inteiro("ID_Pedido_Venda_Item"));
        add("data_entrega_item_pv", vx::dateTimeToStr(Campo("Data_Entrega_Item_PV")->asDateTime()));
        add("id_empresa", inteiro("ID_Empresa"));
        add("serie_lote", serie);
        add("id_lote", QString::number(lote));
        add("id_almoxarifado", inteiro("ID_Almoxarifado"));
        add("id_terceiro", inteiro("ID_Terceiro"));
        add("id_empresa_novo_lote", QString::number(frmMain->Empresa_Atual));
        add("serie_lote_novo_lote", Serie_Lote_LCG);
        add("id_lote_novo_lote", QString::number(ID_Lote_LCG));
        add("id_almoxarifado_novo_lote", QString::number(ID_Almoxarifado_LCG));
        add("id_terceiro_novo_lote", QString::number(ID_Terceiro_LCG));
        add("saldo_lote_novo_lote", vx::floatToStr(saldo));
        add("id_responsavel_desativacao_reserva", QString::number(frmMain->Entidade_Atual));
        // A refusal is only shown. The reload below runs either way, so the window ends up with
        // what the server really holds.
        Enviar_e_Mostrar_Recusa(Enviar_Comando_SPR, comando);
    }
    Recarregar_Itens(item);
}
