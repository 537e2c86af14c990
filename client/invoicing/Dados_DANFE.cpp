/*
 * Builds the client-side rows and totals a DANFE prints for one invoice. Preparar opens the header
 * first and stops if it is empty, then opens the items, lets Completar_Itens fill their
 * placeholder columns, and opens the returned-goods rows. When there are any, Anexar_Itens_Retorno
 * appends one apportioned item for each and recomputes the five totals. The steps share three
 * datasets and Contador_Itens, so their order matters: the apportioning reads the header and
 * continues the item numbering. The column aliases in the three selects are the contract with the
 * code that reads and writes fields by name.
 */
#include "client/invoicing/Dados_DANFE.h"

#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"

namespace {

using vx::Decimal;

// The field pointer is dereferenced unchecked here and in the helpers below, so campo must be a
// column of the select that opened the dataset. Renaming an alias in a select means changing the
// literals passed here too.
QString danfeTexto(const vx::ClientDataSet &ds, const char *campo)
{
    return ds.fieldByName(QString::fromLatin1(campo))->asString();
}

// A null column counts as zero, so sums and comparisons need no null test of their own. The zero
// test in Anexar_Itens_Retorno relies on this to refuse null amounts as well.
Decimal danfeValor(const vx::ClientDataSet &ds, const char *campo)
{
    vx::Field *f = ds.fieldByName(QString::fromLatin1(campo));
    return f->isNull() ? Decimal() : f->asDecimal();
}

// Null becomes 0, which callers use as "none": no lot, no receipt, no symbolic invoice, no pieces.
qint64 danfeInteiro(const vx::ClientDataSet &ds, const char *campo)
{
    vx::Field *f = ds.fieldByName(QString::fromLatin1(campo));
    return f->isNull() ? 0 : f->asInteger();
}

// The three overloads choose the field setter from the argument's type, so an integer meant for an
// integer column should be passed as qint64, as the callers do.
void danfeGravar(vx::ClientDataSet &ds, const char *campo, const QString &texto)
{
    ds.fieldByName(QString::fromLatin1(campo))->setAsString(texto);
}

void danfeGravar(vx::ClientDataSet &ds, const char *campo, const Decimal &valor)
{
    ds.fieldByName(QString::fromLatin1(campo))->setAsDecimal(valor);
}

void danfeGravar(vx::ClientDataSet &ds, const char *campo, qint64 valor)
{
    ds.fieldByName(QString::fromLatin1(campo))->setAsInteger(valor);
}

// Rows the client completes or appends: the select's computed columns arrive read-only.
void danfeLiberarCampos(vx::ClientDataSet &ds)
{
    // Must run after open() and before the first edit() or append(), since it walks the fields the
    // dataset has at that moment.
    for (int i = 0; i < ds.fieldCount(); ++i)
        ds.field(i)->setReadOnly(false);
}

// An item without lot has no code (the select's concatenation of nulls).
QString danfeNumeroLote(const QString &serie, qint64 lote)
{
    if (lote <= 0)
        return QString();
    // Series "A " with lot 45 gives "A000045". The series is trimmed first so that padding blanks
    // from the database do not end up inside the code.
    return serie.trimmed() + Completar_Zeros_Esquerda(QString::number(lote), 6);
}

// The receipt columns both the item and the returned-goods selects read, %1 the receipt line's
// alias, %2 the receipt's.
QString danfeColunasRecebimento(const QString &linha, const QString &recebimento)
{
    // The Max subquery returns a single value even when several symbolic invoices exist for the
    // receipt line, so it cannot multiply the rows of the outer select. With none it is null,
    // which danfeInteiro reads as 0 and the description then omits.
    return QStringLiteral("%2.Nota_Fiscal_Receb, %2.Data_Emissao_NF_Receb, "
                          "(Select Max(NS.Nota_Fiscal_Simbolica_Numero) From CO_Recebimento_Item_NF_Simbolica NS "
                          "Where NS.ID_Recebimento = %1.ID_Recebimento and NS.ID_Recebimento_Item = %1.ID_Recebimento_Item) as NF_Simbolica")
        .arg(linha, recebimento);
}

} // namespace

// The connection is taken once, at construction, so the object has to be created after frmMain
// exists; without it the datasets get a null connection.
TDados_DANFE::TDados_DANFE()
{
    for (vx::ClientDataSet *ds : {&cdsFA_Impressao_DANFE, &cdsFA_Impressao_DANFE_Item, &cdsFA_Nota_Fiscal_Item_Retorno}) {
        ds->setConnection(frmMain ? frmMain->Conexao() : nullptr);
        ds->setModule(QStringLiteral("SFA"));
    }
    // Each dataset is tied to its own provider in the module set above; the SQL itself is supplied
    // later by Preparar through setCommandText.
    cdsFA_Impressao_DANFE.setProviderName(QStringLiteral("dspDANFE_FA_Nota_Fiscal"));
    cdsFA_Impressao_DANFE_Item.setProviderName(QStringLiteral("dspDANFE_FA_Nota_Fiscal_Item"));
    cdsFA_Nota_Fiscal_Item_Retorno.setProviderName(QStringLiteral("dspDANFE_FA_Nota_Fiscal_Retorno"));
}

// Yields one invoice header, or no row when the access key is null, the company differs or the
// company is not marked available. Apart from the company, the tables are left joined so that a
// missing carrier, truck or payment term does not drop the invoice. TE finds the company's own
// phone numbers by looking up its CNPJ among the third parties, and I1 is the item with the lowest
// number, whose operation supplies Descricao_Entrada_Saida for the whole invoice.
QString TDados_DANFE::Sentenca_DANFE_Nota_Fiscal(int ID_Empresa, int ID_Serie, int ID_Nota_Fiscal)
{
    return QStringLiteral(
               "Select IsNull(S.Identificador_Serie, '') as Identificador_Serie, NF.ID_Serie, NF.ID_Nota_Fiscal, NF.CFOPS_NF_Fat, "
               "NF.NFE_Tipo_de_Emissao, NF.Chave_Acesso_NFE, NF.Data_Emissao_NF_Fat, NF.Data_Saida_NF_Fat, NF.ID_Empresa, "
               "NF.ID_Terceiro, NF.Nota_Fiscal_de_Entrada, NF.NFE_Numero_Protocolo_Autoriz, NF.NFE_Data_Protocolo_Autoriz, "
               "E.CNPJ_Empresa, E.Inscricao_Estadual_Empresa, E.Endereco_Empresa, IsNull(E.Numero_Empresa, 0) as Numero_Empresa, "
               "E.Complemento_Empresa, E.Bairro_Empresa, E.CEP_Empresa, E.Razao_Social_Empresa, ME.Nome_Municipio, EE.Sigla_Estado, "
               "TE.DDD_Comercial, TE.Telefone_Comercial, TE.DDD_Fax as DDD_FAX, TE.Telefone_Fax as Telefone_FAX, "
               "T.Razao_Social, T.Endereco as Endereco_Terceiro, IsNull(T.Numero, 0) as Numero_Terceiro, "
               "MT.Nome_Municipio as Municipio_Terceiro, ET.Nome_Estado as UF_Terceiro, T.Complemento as Complemento_Terceiro, "
               "T.Bairro as Bairro_Terceiro, T.CEP as CEP_Terceiro, T.Inscricao_Estadual as Inscricao_Estadual_Terceiro, "
               "T.DDD_Comercial as DDD_Comercial_Terceiro, T.Telefone_Comercial as Telefone_Comercial_Terceiro, "
               "T.DDD_Fax as DDD_Fax_Terceiro, T.Telefone_Fax as Telefone_Fax_Terceiro, T.CNPJ_CPF as CNPJ_CPF_Terceiro, "
               "T.Inscricao_Municipal, IsNull(CP.Descricao_Resu_Cond_Pagto, '') as Descricao_Resu_Cond_Pagto, "
               "ES.Descricao_Entrada_Saida, "
               "IsNull(NF.ICMS_Base_Fat, 0) as ICMS_Base_Fat, IsNull(NF.ICMS_Valor_Total_Fat, 0) as ICMS_Valor_Total_Fat, "
               "IsNull(NF.Valor_Total_Mercadoria_Fat, 0) as Valor_Total_Mercadoria_Fat, "
               "IsNull(NF.Valor_Total_Frete_NF_Fat, 0) as Valor_Total_Frete_NF_Fat, "
               "IsNull(NF.Valor_Total_Seguro_NF_Fat, 0) as Valor_Total_Seguro_NF_Fat, IsNull(NF.Valor_Total_NF_Fat, 0) as Valor_Total_NF_Fat, "
               "IsNull(NF.Outras_Despesas_Acessorias, 0) as Outras_Despesas_Acessorias, "
               "IsNull(NF.Qtde_Vol_Transportados, 0) as Qtde_Vol_Transportados, "
               "IsNull(NF.Peso_Total_Bruto_NF_Fat, 0) as Peso_Total_Bruto_NF_Fat, "
               "IsNull(NF.Peso_Total_Liquido_NF_Fat, 0) as Peso_Total_Liquido_NF_Fat, "
               "IsNull(NF.IPI_Valor_Total_Fat, 0) as IPI_Valor_Total_Fat, NF.Especie_Vol_Transportados, NF.Marca_Vol_Transportados, "
               "NF.ID_Responsavel_Frete, RF.Descricao_Responsavel_Frete, "
               "IsNull(TR.Nome_Razao_Transportadora, '') as Nome_Razao_Transportadora, NF.ID_Transportadora, "
               "IsNull(TR.CNPJ_CPF_Transportadora, '') as CNPJ_CPF_Transportadora, TR.Numero_Transportadora, "
               "CA.Placa, EP.Sigla_Estado as Placa_Sigla_Estado, "
               "EE.ID_Pais as ID_Pais_Empresa, EE.Codigo_Estado as Codigo_Estado_Empresa, "
               "T.ID_Pais as ID_Pais_Terceiro, T.Codigo_Estado as Codigo_Estado_Terceiro "
               "From FA_Nota_Fiscal NF "
               "Inner Join PG_Empresa E On E.ID_Empresa = NF.ID_Empresa and E.Empresa_Disponivel = 'S' "
               "Left Join PG_Serie S On S.ID_Serie = NF.ID_Serie "
               "Left Join PG_Municipio ME On ME.ID_Pais = E.ID_Pais and ME.Codigo_Estado = E.Codigo_Estado and ME.ID_Municipio = E.ID_Municipio "
               "Left Join PG_Estado EE On EE.ID_Pais = E.ID_Pais and EE.Codigo_Estado = E.Codigo_Estado "
               "Left Join PG_Terceiro TE On TE.ID_Empresa = E.ID_Empresa and TE.CNPJ_CPF = E.CNPJ_Empresa "
               "Left Join PG_Terceiro T On T.ID_Terceiro = NF.ID_Terceiro "
               "Left Join PG_Municipio MT On MT.ID_Pais = T.ID_Pais and MT.Codigo_Estado = T.Codigo_Estado and MT.ID_Municipio = T.ID_Municipio "
               "Left Join PG_Estado ET On ET.ID_Pais = T.ID_Pais and ET.Codigo_Estado = T.Codigo_Estado "
               "Left Join PG_Condicao_Pagamento CP On CP.ID_Condicao_Pagamento = NF.ID_Condicao_Pagamento "
               "Left Join FA_Nota_Fiscal_Item I1 On I1.ID_Serie = NF.ID_Serie and I1.ID_Nota_Fiscal = NF.ID_Nota_Fiscal "
               "and I1.ID_Nota_Fiscal_Item = (Select Min(X.ID_Nota_Fiscal_Item) From FA_Nota_Fiscal_Item X "
               "Where X.ID_Serie = NF.ID_Serie and X.ID_Nota_Fiscal = NF.ID_Nota_Fiscal) "
               "Left Join PG_Entrada_Saida ES On ES.ID_Empresa = NF.ID_Empresa and ES.ID_Entrada_Saida = I1.ID_Entrada_Saida "
               "Left Join PG_Responsavel_Frete RF On RF.ID_Responsavel_Frete = NF.ID_Responsavel_Frete "
               "Left Join PG_Transportadora TR On TR.ID_Transportadora = NF.ID_Transportadora "
               "Left Join PT_Entrada_Saida PT On PT.ID_PT_Entrada_Saida = NF.ID_PT_Entrada_Saida "
               "Left Join PG_Caminhao CA On CA.ID_Caminhao = PT.ID_Caminhao "
               "Left Join PG_Estado EP On EP.ID_Pais = CA.ID_Pais_Placa and EP.Codigo_Estado = CA.Codigo_Estado_Placa "
               "Where NF.ID_Empresa = %1 and NF.ID_Serie = %2 and NF.ID_Nota_Fiscal = %3 and NF.Chave_Acesso_NFE Is Not Null")
        .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal));
}

// The Cast columns are typed placeholders that reserve a name and a width for values worked out on
// the client. Completar_Itens fills most of them, while Prefixo_CFOP and CFOP_Item are written
// only on the appended returned rows. The product comes from the sales order item when there is
// one, otherwise from the invoice item. LP is the lot's first parent lot, and the receipt is
// reached through the invoice request item. There is no access-key test here, because Preparar has
// already made it on the header.
QString TDados_DANFE::Sentenca_DANFE_Itens(int ID_Empresa, int ID_Serie, int ID_Nota_Fiscal)
{
    return QStringLiteral(
               "Select I.ID_Serie, I.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item, I.ID_Empresa, I.ID_Entrada_Saida, "
               "I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat, I.Codigo_ICMS_CST, ES.Identificador_CFOP, "
               "Cast('' as VarChar(10)) as Numero_Lote, Cast('' as VarChar(250)) as Descricao_Produto_Servico, "
               "Cast('' as VarChar(10)) as Classificacao_Fiscal, Cast(Null as VarChar(3)) as CST_Item, "
               "Cast(Null as VarChar(1)) as Prefixo_CFOP, Cast('' as VarChar(10)) as CFOP_Item, "
               "Cast('' as VarChar(3)) as Codigo_Unidade, Cast(0 as Decimal(18,3)) as Qtd_Item_Fat, "
               "Cast('' as VarChar(1)) as Reduzir_a_Base_do_ICMS, "
               "IsNull(I.Quantidade_Item_Fat, 0) as Quantidade_Item_Fat, IsNull(I.Preco_Unitario_Item_Fat, 0) as Preco_Unitario_Item_Fat, "
               "IsNull(I.Valor_Item_Fat, 0) as Valor_Item_Fat, IsNull(I.IPI_Aliquota_Item_Fat, 0) as IPI_Aliquota_Item_Fat, "
               "IsNull(I.IPI_Valor_Item_Fat, 0) as IPI_Valor_Item_Fat, IsNull(I.ICMS_Aliquota_Item_Fat, 0) as ICMS_Aliquota_Item_Fat, "
               "IsNull(I.Qtde_Pecas_Item_Fat, 0) as Qtde_Pecas_Item_Fat, IsNull(I.ICMS_Reducao_Item_Fat, 0) as ICMS_Reducao_Item_Fat, "
               "IsNull(I.ICMS_Isentos_Item_Fat, 0) as ICMS_Isentos_Item_Fat, IsNull(I.ICMS_Outros_Item_Fat, 0) as ICMS_Outros_Item_Fat, "
               "IsNull(I.Valor_ZFranca_Item_Fat, 0) as Valor_ZFranca_Item_Fat, IsNull(I.ID_Pedido_Venda, 0) as ID_Pedido_Venda, "
               "IsNull(I.ID_Pedido_Venda_Item, 0) as ID_Pedido_Venda_Item, "
               "I.Codigo_Unidade as Unidade_Item, I.Descricao_Item_Fat, ES.Tipo_Entrada_Saida, "
               "PVI.Codigo_Material_no_Cliente, PV.Pedido_Compra_Cliente, EX.Qtde_Pecas_Liberada, "
               "LP.Volume_da_Usina_Mat_Terceiros as Volume_Usina_Lote_Pai, L.Descricao_Lote, L.Numero_Lote_Fornecedor, "
               "L.Volume_da_Usina_Mat_Terceiros, P.Descricao_Produto, SI.ID_Recebimento, %4, "
               "CF.Classificacao_Fiscal as Classificacao_Produto, CF.Reduzir_Base_ICMS, CF.Interest_Reduzir_Base_ICMS, "
               "E.ID_Pais as ID_Pais_Empresa, E.Codigo_Estado as Codigo_Estado_Empresa, "
               "T.ID_Pais as ID_Pais_Terceiro, T.Codigo_Estado as Codigo_Estado_Terceiro "
               "From FA_Nota_Fiscal_Item I "
               "Inner Join FA_Nota_Fiscal NF On NF.ID_Serie = I.ID_Serie and NF.ID_Nota_Fiscal = I.ID_Nota_Fiscal "
               "Left Join PG_Empresa E On E.ID_Empresa = NF.ID_Empresa "
               "Left Join PG_Terceiro T On T.ID_Terceiro = NF.ID_Terceiro "
               "Left Join PG_Entrada_Saida ES On ES.ID_Empresa = I.ID_Empresa and ES.ID_Entrada_Saida = I.ID_Entrada_Saida "
               "Left Join VD_Pedido_Item PVI On PVI.ID_Pedido_Venda = I.ID_Pedido_Venda and PVI.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item "
               "Left Join VD_Pedido PV On PV.ID_Pedido_Venda = I.ID_Pedido_Venda "
               "Left Join PR_Expedicao EX On EX.ID_Expedicao = I.ID_Expedicao_Criada "
               "Left Join CE_Lote L On L.ID_Empresa = I.ID_Empresa and L.Serie_Lote = I.Serie_Lote_Item_Fat and L.ID_Lote = I.ID_Lote_Item_Fat "
               "Left Join CE_Lote LP On LP.ID_Empresa = L.ID_Empresa and LP.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote "
               "and LP.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote "
               "Left Join CE_Produto P On P.ID_Produto = IsNull(PVI.ID_Produto, I.ID_Produto_Item_Fat) "
               "Left Join PG_Classificacao_Fiscal CF On CF.Codigo_Classificacao_Fiscal = P.Codigo_Classif_Fiscal "
               "Left Join FA_Solicitacao_NF_Item SI On SI.ID_Solicitacao_NF = I.ID_Solicitacao_NF "
               "and SI.ID_Solicitacao_NF_Item = I.ID_Solicitacao_NF_Item "
               "Left Join CO_Recebimento_Item RI On RI.ID_Recebimento = SI.ID_Recebimento and RI.ID_Recebimento_Item = SI.ID_Recebimento_Item "
               "Left Join CO_Recebimento R On R.ID_Recebimento = RI.ID_Recebimento "
               "Where I.ID_Empresa = %1 and I.ID_Serie = %2 and I.ID_Nota_Fiscal = %3 "
               "Order By I.ID_Empresa, I.ID_Serie, I.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item")
        .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal),
             danfeColunasRecebimento(QStringLiteral("RI"), QStringLiteral("R")));
}

// Valor_Total_do_Item_Recebido is the divisor of the apportioning: goods plus IPI, freight and
// insurance, so 900 + 45 + 30 + 25 gives 1000. If the receipt line is missing, the IsNull calls
// make it 0 and Anexar_Itens_Retorno refuses the row. The operation is that of the invoice's
// lowest-numbered item, the same for each returned row. The Order By fixes the sequence in which
// the appended items are numbered.
QString TDados_DANFE::Sentenca_DANFE_Retorno(int ID_Serie, int ID_Nota_Fiscal)
{
    return QStringLiteral(
               "Select RI.Controle_Lote_Serie_Lote, RI.Controle_Lote_ID_Lote, L.Descricao_Lote, L.Numero_Lote_Fornecedor, "
               "L.Volume_da_Usina_Mat_Terceiros, %3, NR.ID_Recebimento, NR.ID_Recebimento_Item, "
               "NR.ID_Serie, NR.ID_Nota_Fiscal, NF.ID_Empresa, I1.ID_Entrada_Saida, NF.ID_Terceiro, RI.Codigo_Unidade, "
               "CF.Classificacao_Fiscal, IsNull(RI.Quantidade_Recebida, 0) as Quantidade_Recebida, "
               "IsNull(RI.Quantidade_Pecas_Recebida, 0) as Quantidade_Pecas_Recebida, IsNull(RI.Preco_Unitario_Recebido, 0) as Preco_Unitario_Recebido, "
               "IsNull(RI.ICMS_Aliquota_Receb_Item, 0) as ICMS_Aliquota_Receb_Item, IsNull(RI.IPI_Aliquota_Receb_Item, 0) as IPI_Aliquota_Receb_Item, "
               "IsNull(RI.ICMS_Reducao_Receb_Item, 0) as ICMS_Reducao_Receb_Item, IsNull(RI.ICMS_Base_Receb_Item, 0) as ICMS_Base_Receb_Item, "
               "IsNull(RI.IPI_Base_Receb_Item, 0) as IPI_Base_Receb_Item, IsNull(RI.ICMS_Isentos_Receb_Item, 0) as ICMS_Isentos_Receb_Item, "
               "IsNull(RI.ICMS_Outros_Receb_Item, 0) as ICMS_Outros_Receb_Item, IsNull(RI.ICMS_Valor_Receb_Item, 0) as ICMS_Valor_Receb_Item, "
               "IsNull(RI.IPI_Valor_Total_Receb_Item, 0) as IPI_Valor_Total_Receb_Item, IsNull(RI.Valor_ZFranca_Receb_Item, 0) as Valor_ZFranca_Receb_Item, "
               "IsNull(RI.Valor_Mercadoria_Receb_Item, 0) + IsNull(RI.IPI_Valor_Total_Receb_Item, 0) + IsNull(RI.Valor_Frete_Receb_Item, 0) "
               "+ IsNull(RI.Valor_Seguro_Receb_Item, 0) as Valor_Total_do_Item_Recebido, "
               "IsNull(NR.Valor_Mercadoria_Retorno, 0) as Valor_Mercadoria_Retorno, ES.Identificador_CFOP "
               "From FA_Nota_Fiscal_Retorno NR "
               "Inner Join FA_Nota_Fiscal NF On NF.ID_Serie = NR.ID_Serie and NF.ID_Nota_Fiscal = NR.ID_Nota_Fiscal "
               "Left Join CO_Recebimento_Item RI On RI.ID_Recebimento = NR.ID_Recebimento and RI.ID_Recebimento_Item = NR.ID_Recebimento_Item "
               "Left Join CO_Recebimento R On R.ID_Recebimento = RI.ID_Recebimento "
               "Left Join CE_Lote L On L.ID_Empresa = R.ID_Empresa and L.Serie_Lote = RI.Controle_Lote_Serie_Lote "
               "and L.ID_Lote = RI.Controle_Lote_ID_Lote "
               "Left Join CE_Produto P On P.ID_Produto = RI.ID_Produto "
               "Left Join PG_Classificacao_Fiscal CF On CF.Codigo_Classificacao_Fiscal = P.Codigo_Classif_Fiscal "
               "Left Join FA_Nota_Fiscal_Item I1 On I1.ID_Serie = NF.ID_Serie and I1.ID_Nota_Fiscal = NF.ID_Nota_Fiscal "
               "and I1.ID_Nota_Fiscal_Item = (Select Min(X.ID_Nota_Fiscal_Item) From FA_Nota_Fiscal_Item X "
               "Where X.ID_Serie = NF.ID_Serie and X.ID_Nota_Fiscal = NF.ID_Nota_Fiscal) "
               "Left Join PG_Entrada_Saida ES On ES.ID_Empresa = NF.ID_Empresa and ES.ID_Entrada_Saida = I1.ID_Entrada_Saida "
               "Where NR.ID_Serie = %1 and NR.ID_Nota_Fiscal = %2 "
               "Order By NR.ID_Recebimento, NR.ID_Recebimento_Item")
        .arg(vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal),
             danfeColunasRecebimento(QStringLiteral("RI"), QStringLiteral("R")));
}

// The invoice number and date are written unconditionally, and a null date leaves nothing after
// the dash. Descricao_Lote appears only together with a supplier lot number, so a lot with just a
// description adds no text. Both the item rows and the appended rows use this method, so a change
// of format affects both.
QString TDados_DANFE::Descricao_Recebimento(qint64 Nota_Fiscal_Receb, const QDate &Data_Emissao_NF_Receb,
                                            const QString &Numero_Lote_Fornecedor, const QString &Descricao_Lote,
                                            qint64 NF_Simbolica, const QString &Volume_Usina)
{
    QString texto = QStringLiteral("NF: ") + Completar_Zeros_Esquerda(QString::number(Nota_Fiscal_Receb), 10) + QStringLiteral(" - ") + Data_Emissao_NF_Receb.toString(QStringLiteral("dd/MM/yyyy"));
    if (!Numero_Lote_Fornecedor.trimmed().isEmpty())
        texto += QStringLiteral(" Nº Lote Fornec: ") + Numero_Lote_Fornecedor.trimmed() + QStringLiteral(" - ") + Descricao_Lote.trimmed();
    if (NF_Simbolica > 0)
        texto += QStringLiteral(" NF Simb.: ") + QString::number(NF_Simbolica);
    if (!Volume_Usina.trimmed().isEmpty())
        texto += QStringLiteral(" - Vol.Usina: ") + Volume_Usina.trimmed();
    return texto;
}

// Walks the open item rows once and writes the columns that the select left as placeholders. It
// needs the dataset positioned nowhere in particular, and does nothing to an empty one beyond
// unlocking its fields.
void TDados_DANFE::Completar_Itens()
{
    vx::ClientDataSet &ds = cdsFA_Impressao_DANFE_Item;
    danfeLiberarCampos(ds);
    for (ds.first(); !ds.eof(); ds.next()) {
        ds.edit();
        danfeGravar(ds, "Numero_Lote", danfeNumeroLote(danfeTexto(ds, "Serie_Lote_Item_Fat"), danfeInteiro(ds, "ID_Lote_Item_Fat")));
        const QString cfop = danfeTexto(ds, "Identificador_CFOP").trimmed();
        // Only the last three digits are compared, so "902" and "5902" both match. The operation
        // must also be an outgoing one ("S"); an incoming one with the same digits takes the
        // ordinary description below.
        const bool retornoBeneficiamento = (cfop.right(3) == QLatin1String("902") || cfop.right(3) == QLatin1String("925")) && danfeTexto(ds, "Tipo_Entrada_Saida").trimmed() == QLatin1String("S");
        QString descricao;
        if (retornoBeneficiamento) {
            // The description falls back in three steps: the receipt the goods came in by, then
            // the lot's description, then the product's. The receipt is recognised by a positive
            // ID_Recebimento, which is null, and therefore 0, when the invoice item has no request
            // item linked to a receipt.
            if (danfeInteiro(ds, "ID_Recebimento") > 0)
                descricao = Descricao_Recebimento(danfeInteiro(ds, "Nota_Fiscal_Receb"), ds.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"))->asDate(),
                                                  danfeTexto(ds, "Numero_Lote_Fornecedor"), danfeTexto(ds, "Descricao_Lote"),
                                                  danfeInteiro(ds, "NF_Simbolica"), danfeTexto(ds, "Volume_da_Usina_Mat_Terceiros"));
            else if (!danfeTexto(ds, "Descricao_Lote").trimmed().isEmpty())
                descricao = danfeTexto(ds, "Descricao_Lote").trimmed();
            else
                descricao = danfeTexto(ds, "Descricao_Produto").trimmed();
        } else {
            // An ordinary item starts from the text stored on the invoice, and each extra is added
            // only when it has content. Text "CHAPA" with customer code "X1" and 12 released
            // pieces becomes "CHAPA- Cód:X1 - PÇ:12". The mill volume is taken from the first
            // parent lot here, not from the lot itself as in the receipt description.
            descricao = danfeTexto(ds, "Descricao_Item_Fat").trimmed();
            if (!danfeTexto(ds, "Codigo_Material_no_Cliente").trimmed().isEmpty())
                descricao += QStringLiteral("- Cód:") + danfeTexto(ds, "Codigo_Material_no_Cliente").trimmed();
            if (!danfeTexto(ds, "Pedido_Compra_Cliente").trimmed().isEmpty())
                descricao += QStringLiteral(" - P.Compra:") + danfeTexto(ds, "Pedido_Compra_Cliente").trimmed();
            if (danfeInteiro(ds, "Qtde_Pecas_Liberada") > 0)
                descricao += QStringLiteral(" - PÇ:") + QString::number(danfeInteiro(ds, "Qtde_Pecas_Liberada"));
            if (!danfeTexto(ds, "Volume_Usina_Lote_Pai").trimmed().isEmpty())
                descricao += QStringLiteral(" - Vol.Usina:") + danfeTexto(ds, "Volume_Usina_Lote_Pai").trimmed();
        }
        danfeGravar(ds, "Descricao_Produto_Servico", descricao);
        // Dots are stripped for printing, so "7208.51.00" becomes "72085100".
        danfeGravar(ds, "Classificacao_Fiscal", danfeTexto(ds, "Classificacao_Produto").trimmed().remove(QLatin1Char('.')));
        const Decimal pecas = danfeValor(ds, "Qtde_Pecas_Item_Fat");
        // Pieces take precedence over the invoiced unit. An item with 12 pieces and a quantity of
        // 3450.5 prints as 12 "PCS"; with zero or null pieces it prints 3450.5 in its own unit.
        // This test and the one on the next line must stay the same, or unit and quantity would
        // disagree.
        danfeGravar(ds, "Codigo_Unidade", pecas > Decimal() ? QStringLiteral("PCS") : danfeTexto(ds, "Unidade_Item").trimmed());
        danfeGravar(ds, "Qtd_Item_Fat", (pecas > Decimal() ? pecas : danfeValor(ds, "Quantidade_Item_Fat")).round(3));
        // Country and state are compared together because a state code is only matched within its
        // country, as in the joins of the selects. Null codes read as 0, so two missing states
        // count as equal.
        const bool mesmoEstado = danfeInteiro(ds, "ID_Pais_Empresa") == danfeInteiro(ds, "ID_Pais_Terceiro") && danfeInteiro(ds, "Codigo_Estado_Empresa") == danfeInteiro(ds, "Codigo_Estado_Terceiro");
        // Within one state the classification's internal reduction flag applies, otherwise its
        // interstate flag.
        danfeGravar(ds, "Reduzir_a_Base_do_ICMS", danfeTexto(ds, mesmoEstado ? "Reduzir_Base_ICMS" : "Interest_Reduzir_Base_ICMS").trimmed());
        ds.post();
    }
    // The filled columns become the rows' base values, leaving no pending changes behind. The
    // cursor then goes back to the first row for whoever reads the items next.
    ds.mergeChangeLog();
    ds.first();
}

// Opens the datasets in dependency order. After a false from the empty header, the item and
// returned-goods datasets have not been reloaded for this invoice, so their contents must not be
// used.
bool TDados_DANFE::Preparar(int ID_Empresa, int ID_Serie, int ID_Nota_Fiscal, int Itens_na_Lista)
{
    cdsFA_Impressao_DANFE.close();
    cdsFA_Impressao_DANFE.setCommandText(Sentenca_DANFE_Nota_Fiscal(ID_Empresa, ID_Serie, ID_Nota_Fiscal));
    cdsFA_Impressao_DANFE.open();
    if (cdsFA_Impressao_DANFE.isEmpty())
        return false;
    // Closing before setting the command text makes open() run the new select, which lets one
    // object serve several invoices in turn.
    cdsFA_Impressao_DANFE_Item.close();
    cdsFA_Impressao_DANFE_Item.setCommandText(Sentenca_DANFE_Itens(ID_Empresa, ID_Serie, ID_Nota_Fiscal));
    cdsFA_Impressao_DANFE_Item.open();
    Completar_Itens();
    // Sets the last number in use, not the next one: Anexar_Itens_Retorno increments it before
    // each row. With 3 rows in the window's list the first returned item becomes number 4.
    Contador_Itens = Itens_na_Lista > 0 ? Itens_na_Lista : cdsFA_Impressao_DANFE_Item.recordCount();

    cdsFA_Nota_Fiscal_Item_Retorno.close();
    cdsFA_Nota_Fiscal_Item_Retorno.setCommandText(Sentenca_DANFE_Retorno(ID_Serie, ID_Nota_Fiscal));
    cdsFA_Nota_Fiscal_Item_Retorno.open();
    // Without returned goods the five DANFE totals are not touched by this call, so they describe
    // this invoice only when this dataset has rows; otherwise the header's own totals apply.
    if (cdsFA_Nota_Fiscal_Item_Retorno.isEmpty())
        return true;
    return Anexar_Itens_Retorno();
}

// Works in two passes: the first checks every returned row, the second appends. A refusal
// therefore happens before any item, counter or total has changed. Calling it twice over the same
// open datasets would append the rows twice, since nothing removes the earlier ones.
bool TDados_DANFE::Anexar_Itens_Retorno()
{
    vx::ClientDataSet &ret = cdsFA_Nota_Fiscal_Item_Retorno;
    vx::ClientDataSet &itens = cdsFA_Impressao_DANFE_Item;
    // A row with nothing to apportion would divide by zero: the whole DANFE is refused first.
    for (ret.first(); !ret.eof(); ret.next())
        if (danfeValor(ret, "Valor_Mercadoria_Retorno").isZero() || danfeValor(ret, "Valor_Total_do_Item_Recebido").isZero() || danfeValor(ret, "Quantidade_Recebida").isZero()) {
            vx::warning(QStringLiteral("Não é possível imprimir o DANFE: o Retorno de Mercadoria do AR %1/%2 não possui valor para rateio!")
                            .arg(Completar_Zeros_Esquerda(QString::number(danfeInteiro(ret, "ID_Recebimento")), 6),
                                 Completar_Zeros_Esquerda(QString::number(danfeInteiro(ret, "ID_Recebimento_Item")), 2)));
            return false;
        }

    // The totals are members, so they are cleared here to keep a previous invoice's amounts out of
    // the sums.
    DANFE_Valor_Base_Calculo_ICMS = DANFE_Valor_ICMS = DANFE_Valor_IPI = Decimal();
    DANFE_Valor_Total_Produtos = DANFE_Valor_Total_Nota_Fiscal = Decimal();
    const vx::ClientDataSet &nf = cdsFA_Impressao_DANFE;
    // One prefix serves all the appended rows because it depends only on the header: the third
    // party and whether the invoice is an incoming one.
    const QString prefixo = QString::number(
        Retornar_Primeiro_Digito_CFOP(int(danfeInteiro(nf, "ID_Terceiro")),
                                      danfeTexto(nf, "Nota_Fiscal_de_Entrada").trimmed() == QLatin1String("S") ? QStringLiteral("E") : QStringLiteral("S")));
    // Unlocks the fields again because this method is public and may be called on an item dataset
    // that did not pass through Completar_Itens.
    danfeLiberarCampos(itens);
    for (ret.first(); !ret.eof(); ret.next()) {
        // R is the value being returned and T the full value of the receipt line, so each amount
        // of the receipt is scaled by R / T. With R = 500, T = 1000, 200 received and IPI of 50, Q
        // is 100 and ipi is 25. Multiplying before dividing avoids losing digits in an
        // intermediate ratio such as 1/3.
        const Decimal R = danfeValor(ret, "Valor_Mercadoria_Retorno");
        const Decimal T = danfeValor(ret, "Valor_Total_do_Item_Recebido");
        const Decimal Q = R * danfeValor(ret, "Quantidade_Recebida") / T;
        const Decimal ipi = R * danfeValor(ret, "IPI_Valor_Total_Receb_Item") / T;
        ++Contador_Itens;
        itens.append();
        // These four keys have the same names in both datasets, so one loop copies them; other
        // columns are mapped one by one because their names or treatment differ.
        for (const char *campo : {"ID_Empresa", "ID_Serie", "ID_Nota_Fiscal", "ID_Entrada_Saida"})
            danfeGravar(itens, campo, danfeInteiro(ret, campo));
        danfeGravar(itens, "ID_Nota_Fiscal_Item", qint64(Contador_Itens));
        danfeGravar(itens, "Serie_Lote_Item_Fat", danfeTexto(ret, "Controle_Lote_Serie_Lote").trimmed());
        danfeGravar(itens, "ID_Lote_Item_Fat", danfeInteiro(ret, "Controle_Lote_ID_Lote"));
        danfeGravar(itens, "Numero_Lote", danfeNumeroLote(danfeTexto(ret, "Controle_Lote_Serie_Lote"), danfeInteiro(ret, "Controle_Lote_ID_Lote")));
        const QString descricao = Descricao_Recebimento(danfeInteiro(ret, "Nota_Fiscal_Receb"),
                                                        ret.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"))->asDate(),
                                                        danfeTexto(ret, "Numero_Lote_Fornecedor"), danfeTexto(ret, "Descricao_Lote"),
                                                        danfeInteiro(ret, "NF_Simbolica"), danfeTexto(ret, "Volume_da_Usina_Mat_Terceiros"));
        // The text is cut to 150 characters for appended rows, while the descriptions written by
        // Completar_Itens are not cut.
        danfeGravar(itens, "Descricao_Produto_Servico", descricao.trimmed().left(150));
        danfeGravar(itens, "Classificacao_Fiscal", Remover_Pontuacao(danfeTexto(ret, "Classificacao_Fiscal")));
        danfeGravar(itens, "Prefixo_CFOP", prefixo);
        danfeGravar(itens, "Codigo_Unidade", danfeTexto(ret, "Codigo_Unidade").trimmed());
        danfeGravar(itens, "Quantidade_Item_Fat", Q.round(3));
        danfeGravar(itens, "Qtd_Item_Fat", Q.round(3));
        danfeGravar(itens, "Qtde_Pecas_Item_Fat", Q.round(3));
        danfeGravar(itens, "Valor_Item_Fat", R);
        // The unit price divides by Q before it is rounded to three places, so it stays equal to
        // the receipt's value per unit: 500 / 100 = 5, the same as 1000 / 200. The first pass
        // guarantees that neither R nor the received quantity is zero.
        danfeGravar(itens, "Preco_Unitario_Item_Fat", R.divide(Q, 5));
        danfeGravar(itens, "IPI_Aliquota_Item_Fat", danfeValor(ret, "IPI_Aliquota_Receb_Item"));
        danfeGravar(itens, "ICMS_Aliquota_Item_Fat", danfeValor(ret, "ICMS_Aliquota_Receb_Item"));
        danfeGravar(itens, "ICMS_Reducao_Item_Fat", danfeValor(ret, "ICMS_Reducao_Receb_Item"));
        danfeGravar(itens, "ICMS_Isentos_Item_Fat", danfeValor(ret, "ICMS_Isentos_Receb_Item"));
        danfeGravar(itens, "ICMS_Outros_Item_Fat", danfeValor(ret, "ICMS_Outros_Receb_Item"));
        danfeGravar(itens, "Valor_ZFranca_Item_Fat", danfeValor(ret, "Valor_ZFranca_Receb_Item"));
        // Only the printed column is rounded. The running IPI total below adds the unrounded
        // share, so cents lost in single rows do not build up in it.
        danfeGravar(itens, "IPI_Valor_Item_Fat", ipi.round(2));
        // Zero is also what the item select returns for an item without a sales order, so readers
        // can treat appended rows the same way.
        danfeGravar(itens, "ID_Pedido_Venda", qint64(0));
        danfeGravar(itens, "ID_Pedido_Venda_Item", qint64(0));
        // This code is fixed for all returned rows; it is not copied from the receipt.
        danfeGravar(itens, "Codigo_ICMS_CST", QStringLiteral("50"));
        // The invoice's operation is translated into the matching return operation: 124 becomes
        // 902 and 125 becomes 925. With prefix "5", "5124" gives Identificador_CFOP "902" and
        // CFOP_Item "5.902". For other operations Identificador_CFOP keeps its value and CFOP_Item
        // holds the prefix alone.
        QString cfop = danfeTexto(ret, "Identificador_CFOP").trimmed();
        QString cfopItem = prefixo;
        // Operations may keep the whole code ("5124"): the last three digits name it.
        if (cfop.right(3) == QLatin1String("124") || cfop.right(3) == QLatin1String("125")) {
            cfop = cfop.right(3) == QLatin1String("124") ? QStringLiteral("902") : QStringLiteral("925");
            cfopItem = prefixo + QLatin1Char('.') + cfop;
        }
        danfeGravar(itens, "Identificador_CFOP", cfop);
        danfeGravar(itens, "CFOP_Item", cfopItem);
        // The row is posted before the loop moves on, so each pass of append() starts from a
        // finished record.
        itens.post();

        // R goes into both the products total and the invoice total, while the IPI share is
        // accumulated only in its own total. The ICMS base and value are scaled by R / T like the
        // quantity: a receipt base of 900 contributes 450 when half is returned.
        DANFE_Valor_Total_Produtos += R;
        DANFE_Valor_Total_Nota_Fiscal += R;
        DANFE_Valor_Base_Calculo_ICMS += R * danfeValor(ret, "ICMS_Base_Receb_Item") / T;
        DANFE_Valor_ICMS += R * danfeValor(ret, "ICMS_Valor_Receb_Item") / T;
        DANFE_Valor_IPI += ipi;
    }
    itens.mergeChangeLog();
    // The header's amounts are added once, after the loop, so each total covers the invoiced items
    // plus the returned ones. Products of 200 on the header and 500 returned print as 700.
    DANFE_Valor_Base_Calculo_ICMS += danfeValor(nf, "ICMS_Base_Fat");
    DANFE_Valor_ICMS += danfeValor(nf, "ICMS_Valor_Total_Fat");
    DANFE_Valor_IPI += danfeValor(nf, "IPI_Valor_Total_Fat");
    DANFE_Valor_Total_Produtos += danfeValor(nf, "Valor_Total_Mercadoria_Fat");
    DANFE_Valor_Total_Nota_Fiscal += danfeValor(nf, "Valor_Total_NF_Fat");
    itens.first();
    return true;
}
