// The e-mails of the sales order window's approvals: the reproval notice the approver writes
// in the e-mail dialog, the notices of a board approval, and their delivery to users of the
// system by id (each to his outside address when he has one, else to his login).

#include "client/sales/UfrmVD_Pedido_Venda.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/Verificacoes.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// The order number as the approval and reproval notices show it, filled on the left to six places:
// 1234 becomes 001234. The tax provision notice prints the number as it is instead.
QString emailNumeroPedido(qint64 pedido)
{
    return Completar_Zeros_Esquerda(QString::number(pedido), 6);
}

// In this format mm is the month, so the minutes are written nn.
QString emailAgora()
{
    return vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now());
}

} // namespace

// Builds one line of text per order item by walking the window's own item dataset, so the call
// moves the current item. An order without items gives an empty text.
QString TfrmVD_Pedido_Venda::Montar_Lista_Itens_EMail()
{
    QString lista;
    for (cdsVD_Pedido_Item.first(); !cdsVD_Pedido_Item.eof(); cdsVD_Pedido_Item.next()) {
        const vx::Field *qtde = cdsVD_Pedido_Item.fieldByName(QStringLiteral("Qtde_Total_Pedida_Item_PV"));
        // The description is cut to 60 characters and also padded to 60, so in a fixed-width font
        // the quantities start in the same column: a name of 12 characters gets 48 blanks. A null
        // quantity is shown as zero.
        lista += QStringLiteral("-> ")
                 + cdsVD_Pedido_Item.fieldByName(QStringLiteral("Descricao_Material_PV"))->asString().left(60).leftJustified(60, QLatin1Char(' '))
                 + QStringLiteral("  ") + vx::formatFloat(QStringLiteral("###,##0.000"), qtde->isNull() ? vx::Decimal() : qtde->asDecimal())
                 + QStringLiteral(" ") + cdsVD_Pedido_Item.fieldByName(QStringLiteral("Codigo_Unidade_PV"))->asString().trimmed()
                 + QStringLiteral("\r");
    }
    // The loop leaves the dataset past its last row. Going back to the first puts it on a real
    // item again, though not on the one that was current before the call.
    cdsVD_Pedido_Item.first();
    return lista;
}

// Returns the notice as written, or nothing when the approver gives the reproval up, in which case
// the caller must stop the operation. Nothing is sent here. Recipients are gathered twice over: as
// user ids in lista, which the delivery uses, and as logins in para and copia, which only fill the
// dialog.
std::optional<TfrmVD_Pedido_Venda::TEMail_Notificacao> TfrmVD_Pedido_Venda::Escrever_EMail_Reprovacao(const QString &Nivel)
{
    const qint64 pedido = Campo_Pedido("ID_Pedido_Venda");
    const qint64 tipo = Campo_Pedido("ID_Tipo_Pedido_Venda");
    const int emissor = int(Campo_Pedido("ID_Responsavel_Emissao_PV"));
    const int gerente = int(Campo_Pedido("ID_Resp_Aprovacao_Gerencia"));
    for (;;) {
        // Declared inside the loop, so an attempt that was dropped leaves no ids behind for the
        // next one.
        QStringList lista;
        const QString corpo = QStringLiteral("Pedido de Venda Reprovado por ") + frmMain->Nome_Entidade_Atual
                              + QStringLiteral(" conforme itens descritos abaixo: ") + QStringLiteral("\r\r") + Montar_Lista_Itens_EMail()
                              + QStringLiteral("\r\r") + QStringLiteral("Observações: ");
        const QString assunto = QStringLiteral("Reprovação do Pedido ") + emailNumeroPedido(pedido) + QStringLiteral(" de ") + edtTerceiro->text();
        QString para = Retornar_Login_Entidade(emissor);
        lista << QString::number(emissor);
        // When the supplies approver himself refuses an order of a customer that passes the check
        // below, both board users are told as well. The test for an id above 0 keeps an approver
        // that is not configured from matching the current user.
        if (ID_Responsavel_Suprimentos > 0 && frmMain->Entidade_Atual == ID_Responsavel_Suprimentos
            && Verificar_Cliente_de_Programacao(int(Campo_Pedido("ID_Terceiro")))) {
            lista << QString::number(ID_Responsavel_Diretoria) << QString::number(ID_Resp_Diretoria_Compras);
            para += QStringLiteral("; ") + Retornar_Login_Entidade(ID_Responsavel_Diretoria) + QStringLiteral("; ")
                    + Retornar_Login_Entidade(ID_Resp_Diretoria_Compras);
        }
        QString copia;
        // A refusal by the board or by credit also tells the manager named in the order. Any other
        // level leaves the copy line empty and the list as it is.
        if (Nivel == QLatin1String("DIRETORIA")) {
            lista << QString::number(gerente);
            copia = Retornar_Login_Entidade(gerente);
            // Types 8 and 11 leave the credit approvers out, the same two types for which a change
            // of an approved order never asks for a new credit approval.
            if (tipo != 8 && tipo != 11)
                for (const QString &id : IDs_Responsaveis_pelo_Credito_na_Empresa)
                    copia += QStringLiteral("; ") + Retornar_Login_Entidade(int(vx::strToIntDef(id, 0)));
        } else if (Nivel == QLatin1String("CREDITO")) {
            lista << QString::number(gerente);
            copia += Retornar_Login_Entidade(gerente);
        }
        const TEMail_Escrito escrito = Escrever_EMail(this, {corpo, assunto, edtRespEmissao->text(), para, copia});
        // The ids the dialog returns are added to those gathered above, so the issuer stays a
        // recipient even if the approver takes his login out of the address line. Repeated ids are
        // not removed here.
        lista << escrito.IDs_Para << escrito.IDs_Com_Copia;
        // Only a result with all five parts empty counts as giving up. One filled part is enough
        // to go on, so a message whose text was erased but whose subject remains is still
        // returned.
        if (!escrito.Texto.isEmpty() || !escrito.Assunto.isEmpty() || !escrito.Para.isEmpty() || !escrito.Com_Copia.isEmpty()
            || !escrito.Copia_Oculta.isEmpty())
            return TEMail_Notificacao{escrito.Assunto, escrito.Texto, lista, false};
        // The question is put in the negative: a yes abandons the reproval, and a no goes round
        // the loop and opens the dialog again with a freshly built draft, not with what had been
        // typed.
        if (vx::confirm(QStringLiteral("Para reprovar o pedido, uma notificação precisa ser enviada ao Emissor.\rTem certeza de que NÃO quer "
                                       "enviar o E-mail? Isso abortará toda a operação.")))
            return std::nullopt;
    }
}

// The delivery shared by the notices below. It goes by user id, never by a typed address, and the
// HTML flag of the notice has to agree with how its body was built.
void TfrmVD_Pedido_Venda::Entregar_EMail(const TEMail_Notificacao &EMail)
{
    Enviar_EMail_Entidades(EMail.Assunto, EMail.Corpo, false, EMail.HTML, EMail.IDs);
}

// Tells the issuer who approved the order and when. The approver is the current user and the time
// is that of the call, so it has to run as part of the approval itself.
void TfrmVD_Pedido_Venda::Enviar_EMail_Aprovacao_Emissor()
{
    const QString numero = emailNumeroPedido(Campo_Pedido("ID_Pedido_Venda"));
    Entregar_EMail({QStringLiteral("PV: ") + numero,
                    QStringLiteral("Pedido de vendas nº ") + numero + QStringLiteral(", aprovado por ") + frmMain->Nome_Entidade_Atual
                        + QStringLiteral(" em ") + emailAgora(),
                    {QString::number(Campo_Pedido("ID_Responsavel_Emissao_PV"))}});
}

// Tells the users given by the caller that the order was approved before they signed it.
void TfrmVD_Pedido_Venda::Enviar_EMail_Aprovacao_sem_Assinatura(const QStringList &IDs)
{
    const QString numero = emailNumeroPedido(Campo_Pedido("ID_Pedido_Venda"));
    // Taken from the window's edit, not from the dataset, so the window must be showing the order
    // the notice is about. It may be blank: order types 8 and 11 have no payment term, and the
    // text then says so.
    const QString condicao = edtCondicaoPagamento->text();
    Entregar_EMail({QStringLiteral("Aprovação do PV: ") + numero + QStringLiteral(" sem a sua assinatura"),
                    QStringLiteral("Pedido de vendas nº ") + numero + QStringLiteral(", ") + QStringLiteral("\r") + QStringLiteral("  ")
                        + (condicao.trimmed().isEmpty() ? QStringLiteral(" sem condição de pagamento")
                                                        : QStringLiteral(" Condição de Pagamento(") + condicao + QStringLiteral(")"))
                        + QStringLiteral(", ") + QStringLiteral("\r") + QStringLiteral("  ") + QStringLiteral(" aprovado por ")
                        + frmMain->Nome_Entidade_Atual + QStringLiteral(" em ") + emailAgora()
                        + QStringLiteral(" sem que sua assinatura fosse efetivada."),
                    IDs});
}

// The taxes an interstate sale to a final consumer leaves to provide for, per delivery date:
// the destination state's share of the rate difference (by the year: 2016 40 %, 2017 60 %,
// 2018 80 %, then all) and the FCP. The rows show the exact values; the totals add them
// rounded to the cent (halves to the even cent).
QString TfrmVD_Pedido_Venda::Montar_EMail_Provisao_Impostos()
{
    const qint64 pedido = Campo_Pedido("ID_Pedido_Venda");
    // The customer's state is joined as both origin and destination, so A.Aliquota_ICMS is the
    // rate for a sale inside that state, and the difference is taken from it. An item of 1000.00
    // with 18 there and 12 on the item gives 60.00. A null item rate or FCP percentage counts as
    // 0.
    Reabrir_Tabela(cdsAuxiliar,
                   QStringLiteral("Select E.Data_Para_Entrega,"
                                  " Sum(I.Valor_Total_PV * (A.Aliquota_ICMS - IsNull(I.Aliquota_ICMS_Item_PV, 0)) / 100) as Valor_Diferenca,"
                                  " Sum(I.Valor_Total_PV * IsNull(I.ICMS_Interest_Perc_FCP, 0) / 100) as Valor_FCP"
                                  "  From VD_Pedido_Item_Entrega E, VD_Pedido_Item I, VD_Pedido P, PG_Terceiro T, PG_ICMS_Est_Orig_Est_Dest A"
                                  "  Where E.ID_Pedido_Venda = %1    and I.ID_Pedido_Venda = E.ID_Pedido_Venda"
                                  "    and I.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item    and P.ID_Pedido_Venda = E.ID_Pedido_Venda"
                                  "    and T.ID_Terceiro = P.ID_Terceiro    and A.ID_Pais_Origem = T.ID_Pais"
                                  "    and A.Codigo_Estado_Origem = T.Codigo_Estado    and A.ID_Pais_Destino = T.ID_Pais"
                                  "    and A.Codigo_Estado_Destino = T.Codigo_Estado"
                                  "  Group By E.Data_Para_Entrega  Order By E.Data_Para_Entrega")
                       .arg(vx::sqlNumber(pedido)));
    const QString formato = QStringLiteral("#,###,###,##0.00");
    const auto valor = [&](const vx::Decimal &v) { return QStringLiteral("R$ ") + vx::formatFloat(formato, v); };
    // A sum over nothing but nulls comes back null, which is read here as zero.
    const auto decimal = [](const vx::Field *f) { return f->isNull() ? vx::Decimal() : f->asDecimal(); };
    // Escaped because it goes into markup: a name with an ampersand or an angle bracket would
    // otherwise break the page. The company's name below gets the same treatment.
    const QString cliente = edtTerceiro->text().toHtmlEscaped();
    QString corpo = QStringLiteral("<html><head></head><body><b>Aprovado Pedido de Venda ") + QString::number(pedido) + QStringLiteral("</b>")
                    + QStringLiteral("<br>") + QStringLiteral("<br><b>Empresa: ")
                    + Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual()).toHtmlEscaped() + QStringLiteral("</b>")
                    + QStringLiteral("<b>&nbsp;</b>") + QStringLiteral("<br>") + QStringLiteral("<b>Cliente: ") + cliente
                    + QStringLiteral("</b>") + QStringLiteral("<b>&nbsp;</b><b>&nbsp;</b>") + QStringLiteral("<br><br>")
                    + QStringLiteral("<b>Previsão de Faturamento/Entrega - Provisão de Impostos Antecipados:</b>")
                    + QStringLiteral("<br><table border>") + QStringLiteral("<tr>")
                    + QStringLiteral("<td align=center><b>Previsão Fat.</b></td>")
                    + QStringLiteral("<td align=center><b>Provisão Estado Destino</b></td>")
                    + QStringLiteral("<td align=center><b>Provisão FCP</b></td>") + QStringLiteral("<td align=center><b>Total</b></td>")
                    + QStringLiteral("</tr>");
    vx::Decimal totalDiferenca, totalFCP;
    for (cdsAuxiliar.first(); !cdsAuxiliar.eof(); cdsAuxiliar.next()) {
        const QDate data = cdsAuxiliar.fieldByName(QStringLiteral("Data_Para_Entrega"))->asDateTime().date();
        const int ano = data.year();
        // The year is that of the row's delivery date, not of the order, so one order can use two
        // shares. A difference of 60.00 gives 36.00 for a delivery in 2017 and 48.00 for one in
        // 2018.
        const vx::Decimal partilha(ano == 2016 ? 40 : ano == 2017 ? 60 : ano == 2018 ? 80 : 100);
        const vx::Decimal diferenca = decimal(cdsAuxiliar.fieldByName(QStringLiteral("Valor_Diferenca"))) * partilha / vx::Decimal(100);
        const vx::Decimal fcp = decimal(cdsAuxiliar.fieldByName(QStringLiteral("Valor_FCP")));
        // Rounded before it is added, so the total can differ from the rounded sum of the exact
        // values: two rows of 0.005 add 0.00 here, where their exact sum is 0.01.
        totalDiferenca += diferenca.round(2, vx::Rounding::HalfEven);
        totalFCP += fcp.round(2, vx::Rounding::HalfEven);
        corpo += QStringLiteral("<tr>") + QStringLiteral("<td align=center>") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), data)
                 + QStringLiteral("</td>") + QStringLiteral("<td align=right>") + valor(diferenca) + QStringLiteral("</td>")
                 + QStringLiteral("<td align=right>") + valor(fcp) + QStringLiteral("</td>") + QStringLiteral("<td align=right>")
                 + valor(diferenca + fcp) + QStringLiteral("</td>") + QStringLiteral("</tr>");
    }
    cdsAuxiliar.close();
    corpo += QStringLiteral("<tr>") + QStringLiteral("<td><b>Total Geral</b></td>") + QStringLiteral("<td align=right>") + valor(totalDiferenca)
             + QStringLiteral("</td>") + QStringLiteral("<td align=right>") + valor(totalFCP) + QStringLiteral("</td>")
             + QStringLiteral("<td align=right>") + valor(totalDiferenca + totalFCP) + QStringLiteral(" </td>") + QStringLiteral("</tr>")
             + QStringLiteral("</table><br>")
             + QStringLiteral("<b>Obs: Diretoria Comercial - Favor informar financeiro caso ocorram alterações nas datas para entrega e "
                              "quantidades.</b>")
             + QStringLiteral("</body>") + QStringLiteral("</html>");
    return corpo;
}

// Sends the tax table to the finance users of the current company, the user its parameters name in
// ID_RespSist_Desenv, and the current user. The first two come as logins and are turned into ids;
// the finance field may hold several, parted by semicolons.
void TfrmVD_Pedido_Venda::Enviar_EMail_Provisao_Impostos()
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString financeiro =
        Select_Generico_Valor_SVD(QStringLiteral("Select Responsaveis_Depto_Financeiro  From FA_Parametro  Where ID_Empresa = ") + empresa);
    const QString desenvolvimento = Select_Generico_Valor_SVD(
        QStringLiteral("Select E.Login_Entidade  From PG_Parametro P, CA_Entidade E  Where P.ID_Empresa = %1"
                       "    and E.ID_Entidade = P.ID_RespSist_Desenv")
            .arg(empresa));
    QStringList ids;
    // A login no user has gives 0, to whom nothing is delivered.
    for (const QString &login : (financeiro + QStringLiteral(";") + desenvolvimento).split(QLatin1Char(';')))
        ids << QString::number(Retornar_ID_Entidade_do_Login(login.trimmed()));
    ids << QString::number(frmMain->Entidade_Atual);
    Entregar_EMail({QStringLiteral("Provisão Fat. Consumidor Final Não Contribuinte - PV ") + QString::number(Campo_Pedido("ID_Pedido_Venda")),
                    Montar_EMail_Provisao_Impostos(), ids, true});
}
