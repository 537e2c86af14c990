/*
 * Answers yes-or-no questions about lots, orders, invoices, products and parties by asking the
 * server, and sends a few update commands. Most checks build one SQL text, pass it to a
 * Select_Generico_Valor function and judge the single text value that comes back; the invoice
 * look-ups and the updates send an XML command instead. How an empty answer counts depends on the
 * helper that reads it, so swapping one helper for another changes the result of a check. Several
 * checks take the current company or entity from frmMain, which must be set before they are
 * called.
 */
#include "client/shell/Verificacoes.h"

#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"

namespace {

// A Count(*) answered as a number above zero.
bool contagemPositiva(const QString &valor)
{
    // Empty or unreadable text falls back to 0, so a query that brings no count answers false
    // here.
    return vx::strToIntDef(valor.trimmed(), 0) > 0;
}

// The checks that answer true for any text but "0".
bool diferenteDeZero(const QString &valor)
{
    // The text is compared as it stands, so an empty answer counts as true, the opposite of
    // contagemPositiva.
    return valor != QLatin1String("0");
}

// The integer of a value; an empty one throws vx::ConvertError, as a caller without a
// guard expects. Optional columns are read with IsNull(…, 0), so that only a missing row
// is empty: a lot without a purchase origin is simply not imported.
qint64 inteiro(const QString &valor)
{
    return vx::strToInt(valor);
}

// "A.Coluna = 'S'" with a null read as the other answer, so that the negated form of a
// condition does not lose rows to NULL.
QString produtoProdutivo(const QString &tipo)
{
    // Either flag is enough to make a type productive. The outer parentheses matter: incompativel
    // puts "not" in front of this text, and without them it would negate only the first half.
    return QStringLiteral("(IsNull(%1.Controle_por_Lote, 'N') = 'S' or IsNull(%1.Aplicacao_Processo_Produtivo, 'N') = 'S')")
        .arg(tipo);
}

// The operation O does not take the product of type T.
QString incompativel(const QString &operacao, const QString &tipo)
{
    // Only an operation that permits one kind and not the other can refuse a product. With 'N' for
    // non-productive and 'S' for productive, a type with both of its flags 'N' is incompatible; an
    // operation with two equal flags matches neither half and refuses nothing.
    const QString produtivo = produtoProdutivo(tipo);
    return QStringLiteral("((%1.Permitir_Material_Nao_Produtivo = 'S' and %1.Permitir_Material_Produtivo = 'N' and %2)"
                          " or (%1.Permitir_Material_Nao_Produtivo = 'N' and %1.Permitir_Material_Produtivo = 'S' and not %2))")
        .arg(operacao, produtivo);
}

// The blocking checks show their reason with a plain message box.
bool bloqueado(const QString &Sentenca_SQL, const QString &mensagem)
{
    // True means blocked, with the message already shown. As diferenteDeZero reads the count, an
    // empty answer blocks as well.
    if (!diferenteDeZero(Select_Generico_Valor_Geral(Sentenca_SQL)))
        return false;
    vx::information(mensagem);
    return true;
}

// The stock module's answer to "does this supplier invoice exist". The reply goes to
// Resultado_XML and is read before any message can be shown.
bool notaFiscalExistente(const QString &comandoNome, const QString &elementoData, int ID_Terceiro, int ID_Empresa,
                         const QString &Serie, const QString &Numero, const QDateTime &Data_Emissao)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, comandoNome);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(ID_Terceiro));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(ID_Empresa));
    // Series and date are optional: an empty series sends no element, so the server gets no series
    // to compare.
    if (!Serie.isEmpty())
        Adicionar_Elemento_XML(comando, QStringLiteral("serie_nota_fiscal"), Serie.trimmed());
    // Day zero of the Delphi calendar is 30 December 1899; a date at or before it is left out,
    // just as an invalid one is.
    if (Data_Emissao.isValid() && vx::toDelphiDateTime(Data_Emissao) > 0)
        Adicionar_Elemento_XML(comando, elementoData, vx::dateTimeToStr(Data_Emissao));
    Adicionar_Elemento_XML(comando, QStringLiteral("numero_nota_fiscal"), Numero.trimmed());

    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    frmMain->Resultado_XML = resposta.Xml;
    // A refused command answers true, as if the invoice existed, so a caller does not take a
    // failed look-up for a free number.
    if (!resposta.Aceito()) {
        vx::warning(resposta.Recusa);
        return true;
    }
    // A reply without the element means that the invoice was not found.
    const QDomNodeList existente = resposta.Xml.elementsByTagName(QStringLiteral("nota_fiscal_existente"));
    return !existente.isEmpty() && existente.item(0).toElement().text() == QLatin1String("S");
}

// A command whose reply is either an acknowledgement or a refusal.
bool comandoAceito(QString (*Enviar)(const QString &), const QDomDocument &comando)
{
    // Enviar chooses the module that receives the command. The refusal is shown here, so a caller
    // that gets false need not show it again.
    const Resposta_Comando resposta = Executar_Comando(Enviar, comando);
    if (!resposta.Aceito())
        vx::warning(resposta.Recusa);
    return resposta.Aceito();
}

} // namespace

// ---- Counting checks ----

bool Verificar_Cotacao_Possui_Itens_Produto(int ID_Cotacao)
{
    // Only items of status 1 that name a product count; a quotation whose items all have a null
    // ID_Produto answers false.
    return diferenteDeZero(Select_Generico_Valor_SCO(
        QStringLiteral("Select Count(*)  From CO_Cotacao_Item  Where ID_Cotacao = %1    and ID_Produto Is Not Null"
                       "    and ID_Status_Cotacao_Item = 1")
            .arg(vx::sqlNumber(ID_Cotacao))));
}

// A null flag does not equal 'S', so such a party is not counted.
bool Verificar_Cliente_de_Programacao(int ID_Terceiro)
{
    return diferenteDeZero(Select_Generico_Valor_SVD(
        QStringLiteral("Select Count(*)  From PG_Terceiro  Where ID_Terceiro = %1    and Cliente_de_Programacao = 'S'")
            .arg(vx::sqlNumber(ID_Terceiro))));
}

// The group belongs to the product type, not to the product, hence the join through
// ID_Tipo_Produto.
bool Verificar_Produto_Grupo_6(int ID_Produto)
{
    return diferenteDeZero(Select_Generico_Valor_Geral(
        QStringLiteral("Select Count(*)  From CE_Produto A, CE_Tipo_Produto B  Where A.ID_Produto = %1"
                       "    and B.ID_Tipo_Produto = A.ID_Tipo_Produto    and B.ID_Grupo_Produto = 6")
            .arg(vx::sqlNumber(ID_Produto))));
}

// The placeholders follow the SQL, not the parameter list: the product goes in first and the
// subgroup second.
bool Verificar_Produto_do_SubGrupo(int ID_SubGrupo_Produto, int ID_Produto)
{
    return diferenteDeZero(Select_Generico_Valor_SCO(
        QStringLiteral("Select Count(*)  From CE_Produto A, CE_Tipo_Produto B  Where A.ID_Produto = %1"
                       "    and B.ID_Tipo_Produto = A.ID_Tipo_Produto    and B.ID_SubGrupo_Produto = %2")
            .arg(vx::sqlNumber(ID_Produto), vx::sqlNumber(ID_SubGrupo_Produto))));
}

bool Verificar_Recebimento_com_Lotes_de_Pedido(int ID_Recebimento)
{
    // An id of zero or less is answered without asking the server.
    if (ID_Recebimento <= 0)
        return false;
    // An item counts only when it has both a lot and a purchase order, and the order is of type 1
    // to 4; one such item is enough.
    return diferenteDeZero(Select_Generico_Valor_SCO(
        QStringLiteral("Select Count(*)  From CO_Recebimento A, CO_Recebimento_Item B, CO_Pedido C"
                       "  Where A.ID_Recebimento = %1    and B.ID_Recebimento = A.ID_Recebimento"
                       "    and B.Controle_Lote_ID_Lote Is Not Null    and B.ID_Pedido_Compra Is Not Null"
                       "    and C.ID_Pedido_Compra = B.ID_Pedido_Compra    and C.ID_CO_Tipo_Pedido In (1, 2, 3, 4)")
            .arg(vx::sqlNumber(ID_Recebimento))));
}

// The owner of a lot is a row of PG_Terceiro, so it is matched with the company by CNPJ and not by
// id. A lot kept under ID_Empresa but owned by another party answers false.
bool Verificar_Lote_Pertence_Empresa(int ID_Empresa, const QString &Serie_Lote, int ID_Lote)
{
    return contagemPositiva(Select_Generico_Valor_SCE(
        QStringLiteral("Select Count(*)  From CE_Lote A, PG_Empresa B, PG_Terceiro C  Where A.ID_Empresa = %1"
                       "    and A.Serie_Lote = %2    and A.ID_Lote = %3    and B.ID_Empresa = A.ID_Empresa"
                       "    and C.ID_Terceiro = A.Proprietario_Lote    and C.CNPJ_CPF = B.CNPJ_Empresa")
            .arg(vx::sqlNumber(ID_Empresa), vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote))));
}

// The series is trimmed before it is quoted, so blanks around the caller's value do not hide a
// match.
bool Verificar_Nota_Fiscal_Possui_Retorno(const QString &ID_Serie, int ID_Nota_Fiscal)
{
    return contagemPositiva(Select_Generico_Valor_SFA(
        QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Retorno  Where ID_Serie = %1    and ID_Nota_Fiscal = %2")
            .arg(vx::sqlText(ID_Serie.trimmed()), vx::sqlNumber(ID_Nota_Fiscal))));
}

bool Verificar_Produto_no_Recebimento(int ID_Recebimento, int ID_Produto)
{
    return contagemPositiva(Select_Generico_Valor_Geral(
        QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1    and ID_Produto = %2")
            .arg(vx::sqlNumber(ID_Recebimento), vx::sqlNumber(ID_Produto))));
}

// Origins 3 and 5 are also what Verificar_Lote_Material_Importado tests for a lot; a change to the
// codes has to be made in both places.
bool Verificar_Pedido_Venda_Material_Importado(int ID_Pedido_Venda)
{
    if (ID_Pedido_Venda <= 0)
        return false;
    return contagemPositiva(Select_Generico_Valor_SCT(
        QStringLiteral("Select Count(*)  From VD_Pedido  Where ID_Pedido_Venda = %1    and ID_Origem_Compra In (3, 5)")
            .arg(vx::sqlNumber(ID_Pedido_Venda))));
}

// B is the customer and D the company's own row among the parties, found by its CNPJ. The sale
// counts as interstate when their state codes differ; a null code on either side compares as
// unknown and leaves the answer false.
bool Verificar_Pedido_Venda_Interestadual(int ID_Pedido_Venda)
{
    if (ID_Pedido_Venda <= 0)
        return false;
    return contagemPositiva(Select_Generico_Valor_SCT(
        QStringLiteral("Select Count(*)  From VD_Pedido A, PG_Terceiro B, PG_Empresa C, PG_Terceiro D"
                       "  Where A.ID_Pedido_Venda = %1    and B.ID_Terceiro = A.ID_Terceiro"
                       "    and C.ID_Empresa = A.ID_Empresa    and D.ID_Empresa = A.ID_Empresa"
                       "    and D.CNPJ_CPF = C.CNPJ_Empresa    and B.Codigo_Estado <> D.Codigo_Estado")
            .arg(vx::sqlNumber(ID_Pedido_Venda))));
}

// Entries of accounting lot 7 count for the company itself and for the companies of its group. A
// null group equals nothing, so a company without one matches only its own entries.
bool Verificar_Lancamentos_de_Encerramento(int Ano, int Mes, int ID_Empresa)
{
    return contagemPositiva(Select_Generico_Valor_Geral(
        QStringLiteral("Select Count(*)  From CT_Lancamento A, PG_Empresa B, PG_Empresa C  Where A.ID_Lote = 7"
                       "    and A.Ano = %1    and A.Mes = %2"
                       "    and B.ID_Empresa = A.ID_Empresa    and C.ID_Empresa = %3"
                       "    and (B.ID_Empresa = C.ID_Empresa or B.ID_Empresa_Grupo = C.ID_Empresa_Grupo)")
            .arg(vx::sqlNumber(Ano), vx::sqlNumber(Mes), vx::sqlNumber(ID_Empresa))));
}

// The current entity passes when it, or its parent entity, is the one named in the parameters of
// the current company; an inactive entity fails in both cases.
bool Verificar_Responsavel_Desenvolvimento()
{
    return contagemPositiva(Select_Generico_Valor_Geral(
        QStringLiteral("Select Count(*)  From CA_Entidade A, PG_Parametro B  Where A.ID_Entidade = %1"
                       "    and A.Entidade_Ativa = 'S'    and B.ID_Empresa = %2"
                       "    and (B.ID_RespSist_Desenv = A.ID_Entidade or B.ID_RespSist_Desenv = A.ID_Entidade_Pai)")
            .arg(vx::sqlNumber(frmMain->Entidade_Atual), vx::sqlNumber(frmMain->Empresa_Atual))));
}

namespace {

bool processoInterno(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc)
{
    // A process row that is not found gives a text other than "S", so the callers handle it as an
    // external process.
    return Select_Generico_Valor_SPR(
               QStringLiteral("Select Processo_Interno  From PR_Ordem_Producao_Processo  Where ID_Ordem_Producao = %1"
                              "    and ID_Ordem_Producao_Proc = %2")
                   .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Proc)))
        == QLatin1String("S");
}

} // namespace

// Tells whether a process of a production order has a receipt, looking in different tables for
// external and internal processes.
bool Verificar_Recebimento_Processo_OP(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc)
{
    const QString op = vx::sqlNumber(ID_Ordem_Producao);
    const QString proc = vx::sqlNumber(ID_Ordem_Producao_Proc);
    // An external process is received through a purchase order, so its receipts are found by the
    // production order and process noted on that order. Only receipts of status 1, 2 or 4 count.
    if (!processoInterno(ID_Ordem_Producao, ID_Ordem_Producao_Proc))
        return diferenteDeZero(Select_Generico_Valor_SPR(
            QStringLiteral("Select Count(*)  From CO_Recebimento A, CO_Recebimento_Item B, CO_Pedido C"
                           "  Where A.ID_Status_Recebimento In (1, 2, 4)    and B.ID_Recebimento = A.ID_Recebimento"
                           "    and C.ID_Pedido_Compra = B.ID_Pedido_Compra    and C.ID_Ordem_Producao = %1"
                           "    and C.ID_OrdProd_Processo = %2")
                .arg(op, proc)));
    // An internal process has its receipts in the production tables, where status 1 and 2 count.
    return diferenteDeZero(Select_Generico_Valor_SPR(
        QStringLiteral("Select Count(*)  From PR_Ordem_Producao_Receb  Where ID_Ordem_Producao = %1"
                       "    and ID_Ordem_Producao_Proc = %2    and ID_Status_OP_Receb In (1, 2)")
            .arg(op, proc)));
}

// Makes the same split as Verificar_Recebimento_Processo_OP, narrowed to one item of the process;
// the status lists of the two functions match and should be changed together.
bool Verificar_Recebimento_Item_Processo_OP(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc,
                                            int ID_Ordem_Producao_Proc_Item)
{
    const QString op = vx::sqlNumber(ID_Ordem_Producao);
    const QString proc = vx::sqlNumber(ID_Ordem_Producao_Proc);
    const QString item = vx::sqlNumber(ID_Ordem_Producao_Proc_Item);
    // Here the production order is read from the order item instead of the order header. The
    // receipt item is joined on both order and item number, so that a receipt for another item of
    // the same order does not count.
    if (!processoInterno(ID_Ordem_Producao, ID_Ordem_Producao_Proc))
        return diferenteDeZero(Select_Generico_Valor_SPR(
            QStringLiteral("Select Count(*)  From CO_Pedido_Item A, CO_Recebimento_Item B, CO_Recebimento C"
                           "  Where A.ID_Ordem_Producao = %1    and A.ID_OrdProd_Processo = %2"
                           "    and A.ID_OrdProd_Proc_Item = %3    and B.ID_Pedido_Compra = A.ID_Pedido_Compra"
                           "    and B.ID_Pedido_Compra_Item = A.ID_Pedido_Compra_Item"
                           "    and C.ID_Recebimento = B.ID_Recebimento    and C.ID_Status_Recebimento In (1, 2, 4)")
                .arg(op, proc, item)));
    // The status is tested on the receipt header, while the process item is matched on its lines.
    return diferenteDeZero(Select_Generico_Valor_SPR(
        QStringLiteral("Select Count(*)  From PR_Ordem_Producao_Receb A, PR_Ordem_Producao_Receb_Item B"
                       "  Where A.ID_Ordem_Producao = %1    and A.ID_Ordem_Producao_Proc = %2"
                       "    and A.ID_Status_OP_Receb In (1, 2)    and B.ID_Ordem_Producao_Receb = A.ID_Ordem_Producao_Receb"
                       "    and B.ID_Ordem_Producao_Proc_Item = %3")
            .arg(op, proc, item)));
}

// ---- Value checks ----

bool Verificar_Ano_Contabil_Disponivel(int Ano)
{
    // A year with no row in CT_Ano gives no "S" and so counts as unavailable.
    return Select_Generico_Valor_SCT(QStringLiteral("Select Disponivel  From CT_Ano  Where Ano = ") + vx::sqlNumber(Ano))
        == QLatin1String("S");
}

// Reads the flag of the month alone; a caller that also depends on the year has to ask
// Verificar_Ano_Contabil_Disponivel too.
bool Verificar_Mes_Contabil_Disponivel(int Ano, int Mes)
{
    return Select_Generico_Valor_SCT(
               QStringLiteral("Select Disponivel  From CT_Ano_Mes  Where Ano = %1    and Mes = %2").arg(vx::sqlNumber(Ano), vx::sqlNumber(Mes)))
        == QLatin1String("S");
}

// A null parameter is turned into an empty text and reads as not active.
bool Verificar_Nota_Fiscal_Eletronica_Ativa(int ID_Empresa)
{
    return Select_Generico_Valor_SFA(
               QStringLiteral("Select IsNull(Nota_Fiscal_Eletronica, '')  From PG_Parametro  Where ID_Empresa = ")
               + vx::sqlNumber(ID_Empresa))
        == QLatin1String("S");
}

// Operations are numbered per company here, so both ids are needed to find the row.
bool Verificar_Operacao_Exige_Condicao_Pagamento(int ID_Empresa, int ID_Entrada_Saida)
{
    return Select_Generico_Valor_SFA(
               QStringLiteral("Select Exige_Condicao_de_Pagamento  From PG_Entrada_Saida  Where ID_Empresa = %1"
                              "    and ID_Entrada_Saida = %2")
                   .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(ID_Entrada_Saida)))
        == QLatin1String("S");
}

bool Verificar_Produto_Controla_Estoque(int ID_Produto)
{
    // The flag is accepted in either case; a null one reads as no stock control.
    return Select_Generico_Valor_Geral(
               QStringLiteral("Select IsNull(Efetuar_Controle_de_Estoque, '')  From CE_Produto  Where ID_Produto = ")
               + vx::sqlNumber(ID_Produto))
               .toUpper()
        == QLatin1String("S");
}

bool Verificar_Travar_Programacao_Tolerancia()
{
    // The setting belongs to the current company. The answer is trimmed and put in upper case
    // first, so "s " also locks.
    return Select_Generico_Valor_SCQ(
               QStringLiteral("Select Travar_Programacao_Tol_Qualid  From CQ_Parametro  Where ID_Empresa = ")
               + vx::sqlNumber(frmMain->Empresa_Atual))
               .trimmed()
               .toUpper()
        == QLatin1String("S");
}

// Compares the group number returned by Retornar_Grupo_Produto, unlike Verificar_Produto_Grupo_6,
// which counts in SQL.
bool Verificar_Produto_Grupo_7(int ID_Produto)
{
    return Retornar_Grupo_Produto(ID_Produto) == 7;
}

// A null order type reads as 0 and answers false, but an order that does not exist gives an empty
// text, which makes inteiro throw. Callers must pass an existing order or be ready for
// vx::ConvertError.
bool Verificar_Pedido_Venda_Beneficiamento(int ID_Pedido_Venda)
{
    return inteiro(Select_Generico_Valor_SVD(QStringLiteral("Select IsNull(ID_Tipo_Pedido_Venda, 0)  From VD_Pedido  Where ID_Pedido_Venda = ")
                                             + vx::sqlNumber(ID_Pedido_Venda)))
        == 6;
}

bool Verificar_Lote_Material_Importado(int ID_Empresa, const QString &Serie_Lote, int ID_Lote)
{
    // With no lot number there is nothing to look up. Past this point a lot that is not found
    // throws through inteiro, while a null origin reads as 0 and answers false.
    if (ID_Lote <= 0)
        return false;
    const qint64 origem = inteiro(Select_Generico_Valor_SCT(
        QStringLiteral("Select IsNull(ID_Origem_Compra, 0)  From CE_Lote  Where ID_Empresa = %1    and Serie_Lote = %2    and ID_Lote = %3")
            .arg(vx::sqlNumber(ID_Empresa), vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote))));
    return origem == 3 || origem == 5;
}

bool Verificar_Terceiro_com_Perc_Insumos_Beneficiamento(int ID_Terceiro)
{
    if (ID_Terceiro <= 0)
        return false;
    const QVariant valor = Converter_Texto_em_Variant(Select_Generico_Valor_Geral(
        QStringLiteral("Select Ret_Beneficiamento_Perc_Insumos  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro)));
    // A value that the conversion did not leave as text is tested as an integer. Text is parsed as
    // a decimal, so that a fraction of one percent still counts as above zero.
    if (valor.typeId() != QMetaType::QString)
        return valor.toInt() > 0;
    return vx::strToDecimal(valor.toString()) > vx::Decimal();
}

bool Verificar_Producao_Nao_Lancada_no_Recurso(int ID_Recurso)
{
    // Only the newest event of type 20 is read, by start date, so an older event without a
    // quantity no longer matters once a newer one exists.
    const QString quantidade = Select_Generico_Valor_SPR(
        QStringLiteral("Select Top 1 IsNull(Quantidade_Produzida, 0)  From PR_Recurso_Evento  Where ID_Recurso = %1"
                       "    and ID_Tipo_Evento = 20  Order By Data_Inicio_Evento Desc")
            .arg(vx::sqlNumber(ID_Recurso)));
    // A resource that never had a production event has nothing to record.
    if (quantidade.trimmed().isEmpty())
        return false;
    // A null quantity was read as 0 by the query and so counts as not recorded, the same as an
    // explicit zero.
    return vx::strToDecimalDef(quantidade) <= vx::Decimal();
}

bool Verificar_Impressoras_Etiqueta_Configuradas()
{
    // Both printers are required, and a name made only of blanks counts as not configured.
    return !frmMain->Impressora_Etiqueta_Cliente.trimmed().isEmpty()
        && !frmMain->Impressora_Etiqueta_Processo.trimmed().isEmpty();
}

// ---- Checks that tell the user ----

bool Verificar_Lote_Aguardando_Inspecao(const QString &Serie_Lote, int ID_Lote)
{
    // Status 1 is the inspection still awaited. The look-up uses the current company, not one
    // passed in, and true means that the user has been told and the lot must not be used.
    return bloqueado(QStringLiteral("Select Count(*)  From CQ_Inspecao  Where ID_Empresa = %1    and Serie_Lote = %2"
                                    "    and ID_Lote = %3    and ID_Status_Inspecao = 1")
                         .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote)),
                     QStringLiteral("Lote não pode ser utilizado! Aguarda inspeção do departamento de qualidade"));
}

// Adds the message to Verificar_Lote_Exige_NF_Simbolica, which holds the rule and can be called
// alone when no message is wanted.
bool Avisar_Lote_Exige_NF_Simbolica(const QString &Serie_Lote, int ID_Lote)
{
    if (!Verificar_Lote_Exige_NF_Simbolica(Serie_Lote, ID_Lote))
        return false;
    vx::information(QStringLiteral("Material pertencente a Terceiro e procedente de uma Operação Triangular, exige o lançamento da NF "
                                   "Simbólica no Recebimento de Notas Fiscais!"));
    return true;
}

// Sales and production have separate flags, so a customer can be stopped here and still pass
// Verificar_Cliente_Bloqueado_Producao.
bool Verificar_Cliente_Bloqueado_Vendas(int ID_Terceiro)
{
    return bloqueado(QStringLiteral("Select Count(*)  From PG_Terceiro  Where ID_Terceiro = %1    and Bloqueado_Venda = 'S'")
                         .arg(vx::sqlNumber(ID_Terceiro)),
                     QStringLiteral("Cliente bloqueado para Vendas! Impossível realizar esta operação!"));
}

// True means blocked and already reported, as in the sales check, so the caller only has to stop.
bool Verificar_Cliente_Bloqueado_Producao(int ID_Terceiro)
{
    return bloqueado(QStringLiteral("Select Count(*)  From PG_Terceiro  Where ID_Terceiro = %1    and Bloqueado_Producao = 'S'")
                         .arg(vx::sqlNumber(ID_Terceiro)),
                     QStringLiteral("Cliente bloqueado para Produção! Impossível realizar esta operação!"));
}

// ---- Other checks ----

bool Validar_Numero_Nota_Fiscal(int Numero_NF, int ID_Empresa)
{
    // The number is judged within the highest series of the company; a company without any series
    // gives 0.
    const QString serie = Select_Generico_Valor_SFA(
        QStringLiteral("Select IsNull(Max(ID_Serie), 0)  From PG_Serie  Where ID_Empresa = ") + vx::sqlNumber(ID_Empresa));
    const QString idSerie = vx::sqlNumber(vx::strToIntDef(serie, 0));
    // A number already used in the series is refused first, since the limit below would let it
    // through.
    if (contagemPositiva(Select_Generico_Valor_SFA(
            QStringLiteral("Select Count(*)  From FA_Nota_Fiscal  Where ID_Serie = %1    and ID_Nota_Fiscal = %2")
                .arg(idSerie, vx::sqlNumber(Numero_NF)))))
        return false;
    const qint64 maior = vx::strToIntDef(
        Select_Generico_Valor_SFA(
            QStringLiteral("Select IsNull(Max(ID_Nota_Fiscal), 0)  From FA_Nota_Fiscal  Where ID_Serie = ") + idSerie),
        0);
    // With 100 as the highest number, 101 and 102 pass and 103 is refused; an unused number below
    // 100 passes as well. In a series without invoices the highest is 0, so the limit is 2.
    return Numero_NF <= maior + 2;
}

// Looks for the invoice among the lots. It differs from Verificar_Nota_Fiscal_CO_Recebimento only
// in the command and in the name of the date element.
bool Verificar_Nota_Fiscal_CE_Lote(int ID_Terceiro, int ID_Empresa, const QString &Serie, const QString &Numero,
                                   const QDateTime &Data_Emissao)
{
    return notaFiscalExistente(QStringLiteral("verificar_nota_fiscal_ce_lote"), QStringLiteral("data_emissao_nf_recebimento"),
                               ID_Terceiro, ID_Empresa, Serie, Numero, Data_Emissao);
}

// Looks among the purchase receipts. As with the lot form, true can also mean that the command was
// refused, and the reply is left in frmMain->Resultado_XML.
bool Verificar_Nota_Fiscal_CO_Recebimento(int ID_Terceiro, int ID_Empresa, const QString &Serie,
                                          const QString &Numero, const QDateTime &Data_Emissao)
{
    return notaFiscalExistente(QStringLiteral("verificar_nota_fiscal_co_recebimento"), QStringLiteral("data_emissao_nf_receb"),
                               ID_Terceiro, ID_Empresa, Serie, Numero, Data_Emissao);
}

// Works in two steps: the first query asks whether the rule applies to the lot, the second whether
// a symbolic invoice has already been entered for it. The lot needs one when the first count is
// above zero and the second is zero.
bool Verificar_Lote_Exige_NF_Simbolica(const QString &Serie_Lote, int ID_Lote)
{
    const int empresa = frmMain->Empresa_Atual;
    // The id of the operation for CFOP 924 depends on the company, so it is looked up on each
    // call.
    const int operacao924 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("924"), QStringLiteral("E"), empresa);
    // The lot (L) of a third party (T, not the company's own row), entered under CFOP 924,
    // with both the company (E) and the owner in SP, or both in MG from 2014 on.
    const QString condicoesLote =
        QStringLiteral("L.ID_Empresa = %1    and L.Serie_Lote = %2    and L.ID_Lote = %3"
                       "    and L.ID_Operacao_Entrada = %4    and E.ID_Empresa = L.ID_Empresa"
                       "    and T.ID_Terceiro = L.Proprietario_Lote"
                       "    and Not Exists (Select P.ID_Terceiro From PG_Terceiro P  Where P.ID_Terceiro = L.Proprietario_Lote"
                       "      and P.ID_Empresa = L.ID_Empresa    and P.CNPJ_CPF = E.CNPJ_Empresa)"
                       "    and EE.ID_Pais = E.ID_Pais    and EE.Codigo_Estado = E.Codigo_Estado"
                       "    and ET.ID_Pais = T.ID_Pais    and ET.Codigo_Estado = T.Codigo_Estado"
                       "    and ((EE.Sigla_Estado = 'SP' and ET.Sigla_Estado = 'SP')"
                       "      or (EE.Sigla_Estado = 'MG' and ET.Sigla_Estado = 'MG'"
                       "          and L.Data_Emissao_NF_Recebimento >= '20140101'))")
            .arg(vx::sqlNumber(empresa), vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote), vx::sqlNumber(operacao924));
    // The aliases L, E, T, EE and ET are used by condicoesLote, so the two texts must change
    // together. Both queries share them, which keeps the second one on exactly the lots that the
    // first one accepted.
    const QString tabelasLote = QStringLiteral("CE_Lote L, PG_Empresa E, PG_Terceiro T, PG_Estado EE, PG_Estado ET");

    // Both texts go into one arg call, which replaces the markers in a single pass; with chained
    // calls a "%1" inside the lot series could be taken for a marker.
    if (!contagemPositiva(Select_Generico_Valor_SPR(
            QStringLiteral("Select Count(*)  From %1  Where %2").arg(tabelasLote, condicoesLote))))
        return false;

    // A receipt counts when it holds this lot and agrees with it in supplier, invoice number and
    // issue date, has status 2, and its item has a row in the symbolic invoice table.
    const QString simbolicas = Select_Generico_Valor_SPR(
        QStringLiteral("Select Count(*)  From %1, CO_Recebimento_Item I, CO_Recebimento R  Where %2"
                       "    and I.Controle_Lote_Serie_Lote = L.Serie_Lote    and I.Controle_Lote_ID_Lote = L.ID_Lote"
                       "    and R.ID_Recebimento = I.ID_Recebimento    and R.ID_Terceiro = L.ID_Fornecedor"
                       "    and R.Nota_Fiscal_Receb = L.Nota_Fiscal_Recebimento"
                       "    and R.Data_Emissao_NF_Receb = L.Data_Emissao_NF_Recebimento    and R.ID_Status_Recebimento = 2"
                       "    and Exists (Select S.ID_Recebimento From CO_Recebimento_Item_NF_Simbolica S"
                       "      Where S.ID_Recebimento = I.ID_Recebimento    and S.ID_Recebimento_Item = I.ID_Recebimento_Item)")
            .arg(tabelasLote, condicoesLote));
    return !contagemPositiva(simbolicas);
}

// True when any quantity of the lot is with the third party or on its way there, judged by the sum
// of three sources. The process and the invoice request passed in are left out, so their own
// quantities do not make the answer true.
bool Verificar_Lote_em_Beneficiamento_com_Terceiro(const QString &Serie_Lote, int ID_Lote, int ID_Empresa,
                                                   int ID_Terceiro, int ID_Solicitacao_NF, int ID_Ordem_Producao,
                                                   int ID_Ordem_Producao_Proc)
{
    // Uses the company passed in, not the current one, since the whole query is limited to that
    // company.
    const int operacao901 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("901"), QStringLiteral("S"), ID_Empresa);
    const QString serie = vx::sqlText(Serie_Lote);
    const QString lote = vx::sqlNumber(ID_Lote);
    const QString empresa = vx::sqlNumber(ID_Empresa);
    const QString terceiro = vx::sqlNumber(ID_Terceiro);
    // Adds up external processes without a purchase order, the balance in warehouse 2, and open
    // requests under CFOP 901. Each sum has its own IsNull because a sum over no rows is null and
    // would turn the whole total into null: with 150 in the warehouse and nothing else, the result
    // is 0 + 150 + 0, so the answer is true.
    const QString soma = Select_Generico_Valor_Geral(
        QStringLiteral(
            "Select IsNull((Select Sum(P.Qtde_Bruta_Lote_Pai)  From PR_Ordem_Producao_Processo P, PR_Ordem_Producao O"
            "  Where O.ID_Ordem_Producao = P.ID_Ordem_Producao    and O.ID_Empresa = %3"
            "    and P.Serie_Lote_Pai = %1    and P.ID_Lote_Pai = %2    and P.ID_Terceiro_Processo = %4"
            "    and P.Processo_Interno = 'N'    and P.ID_Pedido_Compra Is Null    and P.ID_Status_Processo Not In (4, 3)"
            "    and Not (P.ID_Ordem_Producao = %5 and P.ID_Ordem_Producao_Proc = %6)), 0)"
            " + IsNull((Select Sum(S.Saldo_Atual_Lote)  From CE_Lote_Saldo S  Where S.ID_Empresa = %3"
            "    and S.Serie_Lote = %1    and S.ID_Lote = %2    and S.ID_Terceiro = %4    and S.ID_Almoxarifado = 2), 0)"
            " + IsNull((Select Sum(I.Quantidade_Item_SolNF)  From FA_Solicitacao_NF_Item I, FA_Solicitacao_NF N"
            "  Where N.ID_Solicitacao_NF = I.ID_Solicitacao_NF    and N.ID_Empresa = %3    and I.Serie_Lote = %1"
            "    and I.ID_Lote = %2    and N.ID_Terceiro = %4    and N.ID_Entrada_Saida = %7"
            "    and N.ID_Status_Solicitacao_NF Not In (5, 6, 7)    and N.ID_Solicitacao_NF <> %8), 0)")
            .arg(serie, lote, empresa, terceiro, vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Proc), vx::sqlNumber(operacao901),
                 vx::sqlNumber(ID_Solicitacao_NF)));
    // An empty answer is read as zero, which means nothing is out.
    return vx::strToDecimal(soma.trimmed().isEmpty() ? QStringLiteral("0") : soma) > vx::Decimal();
}

// Checks one document only: the receipt when its id is above zero, else the invoice when both
// series and number are, else the request. With none of them given the answer is false.
bool Verificar_Produtos_Incompativeis_com_CFOP(int ID_Recebimento, int ID_Solicitacao_NF, int ID_Serie,
                                               int ID_Nota_Fiscal)
{
    // The aliases T and O are the ones handed to incompativel below, and each query has to join P,
    // T and O to its own items.
    const QString tipos = QStringLiteral("CE_Produto P, CE_Tipo_Produto T, PG_Entrada_Saida O");
    if (ID_Recebimento > 0) {
        const int icmsDevido = Retornar_Produto_ICMS_Devido_Retorno_Beneficiamento();
        // Receipts tied to a complementary invoice are skipped, and so is the product that
        // Retornar_Produto_ICMS_Devido_Retorno_Beneficiamento returns. One item that its operation
        // does not take is enough for true.
        return contagemPositiva(Select_Generico_Valor_SCO(
            QStringLiteral("Select Count(*)  From CO_Recebimento R, CO_Recebimento_Item I, %1"
                           "  Where R.ID_Recebimento = %2    and R.ID_Pedido_Compra_NF_Compl Is Null"
                           "    and I.ID_Recebimento = R.ID_Recebimento    and I.ID_Produto <> %3"
                           "    and O.ID_Entrada_Saida = I.ID_Entrada_Saida    and O.ID_Empresa = R.ID_Empresa"
                           "    and P.ID_Produto = I.ID_Produto    and T.ID_Tipo_Produto = P.ID_Tipo_Produto    and %4")
                .arg(tipos, vx::sqlNumber(ID_Recebimento), vx::sqlNumber(icmsDevido), incompativel(QStringLiteral("O"), QStringLiteral("T")))));
    }
    if (ID_Serie > 0 && ID_Nota_Fiscal > 0) {
        const int icmsDevido = Retornar_Produto_ICMS_Devido_Retorno_Beneficiamento();
        // All three flags must be 'N', so an invoice that complements ICMS or IPI, or is for
        // tax-substitution freight, is not checked. The operation is taken from each item, so one
        // invoice can mix operations.
        return contagemPositiva(Select_Generico_Valor_SFA(
            QStringLiteral("Select Count(*)  From FA_Nota_Fiscal N, FA_Nota_Fiscal_Item I, %1"
                           "  Where N.ID_Serie = %2    and N.ID_Nota_Fiscal = %3"
                           "    and N.NF_Complementar_de_ICMS = 'N'    and N.NF_Complementar_de_IPI = 'N'"
                           "    and N.NF_Frete_Substituicao_Tributaria = 'N'"
                           "    and I.ID_Serie = N.ID_Serie    and I.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
                           "    and I.ID_Produto_Item_Fat <> %4"
                           "    and O.ID_Entrada_Saida = I.ID_Entrada_Saida    and O.ID_Empresa = N.ID_Empresa"
                           "    and P.ID_Produto = I.ID_Produto_Item_Fat    and T.ID_Tipo_Produto = P.ID_Tipo_Produto    and %5")
                .arg(tipos, vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal), vx::sqlNumber(icmsDevido),
                     incompativel(QStringLiteral("O"), QStringLiteral("T")))));
    }
    // In a request the operation stands on the header, so every item is judged by the same one.
    if (ID_Solicitacao_NF > 0)
        return contagemPositiva(Select_Generico_Valor_SFA(
            QStringLiteral("Select Count(*)  From FA_Solicitacao_NF S, FA_Solicitacao_NF_Item I, %1"
                           "  Where S.ID_Solicitacao_NF = %2"
                           "    and S.NF_Complementar_de_ICMS = 'N'    and S.NF_Complementar_de_IPI = 'N'"
                           "    and S.NF_Frete_Substituicao_Tributaria = 'N'    and I.ID_Solicitacao_NF = S.ID_Solicitacao_NF"
                           "    and O.ID_Entrada_Saida = S.ID_Entrada_Saida    and O.ID_Empresa = S.ID_Empresa"
                           "    and P.ID_Produto = I.ID_Produto    and T.ID_Tipo_Produto = P.ID_Tipo_Produto    and %3")
                .arg(tipos, vx::sqlNumber(ID_Solicitacao_NF), incompativel(QStringLiteral("O"), QStringLiteral("T")))));
    return false;
}

// ---- Commands sent after a save ----

bool Atualizar_Terceiro_nas_Outras_Filiais(int ID_Terceiro, bool Operacao_Inclusao)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_terceiro_nas_outras_filiais"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(ID_Terceiro));
    // True travels as "-1", the value of a COM boolean, and not as "1".
    Adicionar_Elemento_XML(comando, QStringLiteral("operacao_inclusao"),
                           Operacao_Inclusao ? QStringLiteral("-1") : QStringLiteral("0"));
    return comandoAceito(Enviar_Comando_Geral, comando);
}

bool Atualizar_Representante_nas_Outras_Filiais(int ID_Representante)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_representante_nas_outras_filiais"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_representante"), QString::number(ID_Representante));
    // False comes back only after the user has seen the reason for the refusal.
    return comandoAceito(Enviar_Comando_Geral, comando);
}

bool Atualizar_Responsavel_Ultima_Alteracao_Terceiro(int ID_Terceiro, int ID_Resp)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_responsavel_ultima_alteracao_terceiro"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(ID_Terceiro));
    // The person responsible is passed in by the caller and not read from frmMain->Entidade_Atual.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_ultima_modificacao"), QString::number(ID_Resp));
    return comandoAceito(Enviar_Comando_Geral, comando);
}

bool Alterar_Pedido_Compra_de_Beneficiamento(int ID_Pedido_Compra, int ID_Ordem_Producao,
                                             int ID_Ordem_Producao_Processo)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_pedido_compra_de_beneficiamento"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_compra"), QString::number(ID_Pedido_Compra));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo"), QString::number(ID_Ordem_Producao_Processo));
    // This command goes to the SPR module, while the other updates here use Enviar_Comando_Geral.
    return comandoAceito(Enviar_Comando_SPR, comando);
}
