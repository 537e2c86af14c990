// Block 0 of the EFD Contribuições file (TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins).

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/tax/Arquivo_SPED.h"
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital.h"
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"

namespace Bloco_0_Contribuicoes {

QString texto(const vx::ClientDataSet &ds, const char *campo) { return ds.fieldByName(QString::fromLatin1(campo))->asString(); }

QString semAcentos(const vx::ClientDataSet &ds, const char *campo) { return Remover_Acentos(texto(ds, campo).trimmed()); }

// An integer column as plain digits; "0" when null.
QString inteiro(const vx::ClientDataSet &ds, const char *campo)
{
    return QString::number(ds.fieldByName(QString::fromLatin1(campo))->asInteger());
}

// Gives "column >= start and column <= end" with no And around it and no Or inside, so callers
// join it to their other conditions with " and " and need no parentheses.
QString periodo(const QString &coluna, const TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Periodo_Bloco_0 &P)
{
    return coluna + QStringLiteral(" >= ") + vx::sqlDate(P.Inicio) + QStringLiteral(" and ") + coluna + QStringLiteral(" <= ")
           + vx::sqlPeriodEnd(P.Fim);
}

// An empty In () is not valid SQL, so an empty list becomes "0". Ids of 0 already in the list
// stay: {12, 0, 15} gives "12, 0, 15".
QString lista(const QList<int> &ids)
{
    QStringList l;
    for (int id : ids)
        l << QString::number(id);
    return l.isEmpty() ? QStringLiteral("0") : l.join(QStringLiteral(", "));
}

} // namespace Bloco_0_Contribuicoes

using T = TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins;

// Unites two selects: the terceiros of the company's book rows in the period, and those of its
// receipts with status 2 that hold an item of the service nature. Union drops equal rows, so a
// terceiro found in both halves is listed once, and the final Order By sorts the combined result.
QString T::Sentenca_Participantes(const Periodo_Bloco_0 &P)
{
    using namespace Bloco_0_Contribuicoes;
    const QString empresa = QString::number(P.Empresa);
    // Both halves of the Union use this text, which keeps their columns equal in number and order.
    // For a country other than 55 the document and state registration are blanked and the town
    // becomes 9999999, yet Cod_Part still carries the stored CNPJ_CPF, so the participant keeps
    // its code. The Inner Join drops a terceiro whose country is not in PG_Pais.
    const QString colunas = QStringLiteral(
        "Select T.CNPJ_CPF as Cod_Part, T.Razao_Social, P.Codigo_Pais_BACEN as Codigo_Pais,"
        " Case When T.ID_Pais = 55 Then T.CNPJ_CPF Else '' End as CNPJ_CPF,"
        " Case When T.ID_Pais = 55 Then T.Inscricao_Estadual Else '' End as Inscricao_Estadual,"
        " Case When T.ID_Pais = 55 Then M.Codigo_Municipio_IBGE Else '9999999' End as Codigo_Municipio_IBGE,"
        " IsNull(T.Nr_Inscricao_SUFRAMA, '') as Nr_Inscricao_SUFRAMA, IsNull(T.Complemento, '') as Complemento, T.Endereco,"
        " Cast(T.Numero as VarChar(10)) as Numero, T.Bairro, T.Tipo_de_Pessoa"
        "  From PG_Terceiro T"
        // A foreign participant has no town of the register: it is still listed, with 9999999.
        "  Left Join PG_Municipio M On M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado and M.ID_Municipio = T.ID_Municipio"
        "  Inner Join PG_Pais P On P.ID_Pais = T.ID_Pais");
    // A book row that matches one of the company's own invoices flagged Nota_Fiscal_de_Entrada =
    // 'S' does not bring in its terceiro here. The invoice series is cast to VarChar(5) to be
    // compared with the book's Serie_Documento. The second half has its own conditions on
    // receipts, so the same terceiro can still come from there.
    return colunas
           + QStringLiteral("  Where T.ID_Terceiro In (Select L.ID_Terceiro From LF_Mercadoria L  Where L.ID_Empresa = ") + empresa
           + QStringLiteral(" and L.ID_Status_Mercadoria <> 3 and ") + periodo(QStringLiteral("L.Data_de_Entrada_ou_Saida"), P)
           + QStringLiteral(" and Not Exists (Select 1 From FA_Nota_Fiscal N Where N.ID_Empresa = L.ID_Empresa"
                            " and Cast(N.ID_Serie As VarChar(5)) = L.Serie_Documento and N.ID_Nota_Fiscal = L.Numero_Documento"
                            " and N.Nota_Fiscal_de_Entrada = 'S'))"
                            "  Union  ")
           + colunas
           + QStringLiteral("  Where T.ID_Terceiro In (Select R.ID_Terceiro From CO_Recebimento R Inner Join CO_Recebimento_Item I"
                            " On I.ID_Recebimento = R.ID_Recebimento  Where R.ID_Empresa = ")
           + empresa + QStringLiteral(" and R.ID_Status_Recebimento = 2 and ") + periodo(QStringLiteral("R.Data_Entrada_NF_Receb"), P)
           + QStringLiteral(" and I.ID_Entrada_Saida = ") + QString::number(P.Natureza_Servico)
           + QStringLiteral(")  Order By Razao_Social");
}

// Turns the current row of Sentenca_Participantes into the record's fields. The list order is the
// field order, so a value that does not apply is written as an empty string rather than left out.
// The document has two places: type "J" fills the first, "F" the second, and another type leaves
// both empty.
QStringList T::Campos_0150(const vx::ClientDataSet &P)
{
    using namespace Bloco_0_Contribuicoes;
    const QString pessoa = texto(P, "Tipo_de_Pessoa").trimmed();
    const QString documento = Remover_Acentos(texto(P, "CNPJ_CPF"));
    // Trimmed and upper-cased just for this test: " Isento" becomes "ISENTO" and yields an empty
    // field. Otherwise the stored text goes out through Remover_Pontuacao, and for type "J" alone.
    const QString ie = texto(P, "Inscricao_Estadual").trimmed().toUpper();
    const bool isento = ie == QLatin1String("ISENTO") || ie == QLatin1String("ISENTA");
    const bool juridica = pessoa == QLatin1String("J");
    return {Remover_Acentos(texto(P, "Cod_Part")),
            semAcentos(P, "Razao_Social"),
            Remover_Acentos(texto(P, "Codigo_Pais")),
            juridica ? documento : QString(),
            pessoa == QLatin1String("F") ? documento : QString(),
            juridica && !isento ? Remover_Pontuacao(texto(P, "Inscricao_Estadual")) : QString(),
            Remover_Acentos(texto(P, "Codigo_Municipio_IBGE")),
            Remover_Acentos(texto(P, "Nr_Inscricao_SUFRAMA")),
            semAcentos(P, "Endereco"),
            Remover_Acentos(texto(P, "Numero")),
            semAcentos(P, "Complemento"),
            semAcentos(P, "Bairro")};
}

// Unites three sources: invoice items of status 2 or 3, receipt items of status 2, and a fixed
// 'PCS' row for service receipts. In the last one the tables just test that such an item exists in
// the period, whatever the receipt's status; its matches yield the same constant row and Union
// reduces them to one.
QString T::Sentenca_Unidades(const Periodo_Bloco_0 &P)
{
    using namespace Bloco_0_Contribuicoes;
    const QString empresa = QString::number(P.Empresa);
    // An invoice item with a piece count above 0 is listed under 'PCS' whatever its own unit: unit
    // 'KG' with 12 pieces gives 'PCS', with 0 pieces 'KG'. The joins to PG_Unidade leave out units
    // not registered for the company. The IsNull around the complement flags matters, because null
    // <> 'S' is not true in SQL and would lose the invoice.
    return QStringLiteral("Select U.Codigo_Unidade, U.Descricao_Unidade  From FA_Nota_Fiscal_Item I"
                          "  Inner Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                          "  Inner Join PG_Unidade U On U.ID_Empresa = I.ID_Empresa"
                          " and U.Codigo_Unidade = Case When I.Qtde_Pecas_Item_Fat > 0 Then 'PCS' Else I.Codigo_Unidade End"
                          "  Where N.ID_Empresa = ")
           + empresa
           + QStringLiteral(" and N.ID_Status_Faturamento In (2, 3) and ") + periodo(QStringLiteral("N.Data_Emissao_NF_Fat"), P)
           + QStringLiteral(" and I.Codigo_Unidade Is Not Null and IsNull(N.NF_Complementar_de_ICMS, 'N') <> 'S'"
                            " and IsNull(N.NF_Complementar_de_IPI, 'N') <> 'S' and IsNull(N.NF_Frete_Substituicao_Tributaria, 'N') <> 'S'"
                            "  Union  Select U.Codigo_Unidade, U.Descricao_Unidade  From CO_Recebimento_Item I"
                            "  Inner Join CO_Recebimento R On R.ID_Recebimento = I.ID_Recebimento"
                            "  Inner Join PG_Unidade U On U.ID_Empresa = R.ID_Empresa and U.Codigo_Unidade = I.Codigo_Unidade"
                            "  Where R.ID_Empresa = ")
           + empresa + QStringLiteral(" and R.ID_Status_Recebimento = 2 and ") + periodo(QStringLiteral("R.Data_Entrada_NF_Receb"), P)
           // Service receipts: their items count in pieces.
           + QStringLiteral("  Union  Select 'PCS', 'Peças'  From CO_Recebimento_Item I"
                            "  Inner Join CO_Recebimento R On R.ID_Recebimento = I.ID_Recebimento  Where R.ID_Empresa = ")
           + empresa + QStringLiteral(" and ") + periodo(QStringLiteral("R.Data_Entrada_NF_Receb"), P) + QStringLiteral(" and I.ID_Entrada_Saida = ")
           + QString::number(P.Natureza_Servico) + QStringLiteral("  Order By 1");
}

// The book can repeat a CFOP over many rows; Distinct leaves one row per CFOP and description. The
// description comes from the company's own natures, and the Inner Join drops a book row whose
// nature is not found there.
QString T::Sentenca_Naturezas(const Periodo_Bloco_0 &P)
{
    using namespace Bloco_0_Contribuicoes;
    return QStringLiteral("Select Distinct L.CFOP_NF, E.Descricao_Entrada_Saida  From LF_Mercadoria L"
                          "  Inner Join PG_Entrada_Saida E On E.ID_Empresa = L.ID_Empresa and E.ID_Entrada_Saida = L.ID_Entrada_Saida"
                          "  Where L.ID_Empresa = ")
           + QString::number(P.Empresa) + QStringLiteral(" and L.ID_Status_Mercadoria <> 3 and ")
           + periodo(QStringLiteral("L.Data_de_Entrada_ou_Saida"), P) + QStringLiteral(" and L.ID_Entrada_Saida Not In (")
           + lista(P.Naturezas_Excluidas) + QStringLiteral(")  Order By L.CFOP_NF");
}

// Lists the texts of the company's exit invoices for record 0450. The Group By works as a
// Distinct: an invoice with several book rows gives its text once. The code is the document number
// at six digits, so 123 becomes '000123', while the sort uses the number itself.
QString T::Sentenca_Textos(const Periodo_Bloco_0 &P)
{
    using namespace Bloco_0_Contribuicoes;
    return QStringLiteral("Select Right('000000' + Cast(L.Numero_Documento as VarChar(20)), 6) as Codigo_Texto,"
                          " Left(X.Texto_NF_Faturamento, 200) as Texto_NF_Faturamento  From LF_Mercadoria L"
                          "  Inner Join FA_Nota_Fiscal N On N.ID_Serie = Cast(L.Serie_Documento as int) and N.ID_Nota_Fiscal = L.Numero_Documento"
                          "  Inner Join FA_Nota_Fiscal_Texto X On X.ID_Serie = N.ID_Serie and X.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
                          "  Where L.ID_Empresa = ")
           + QString::number(P.Empresa)
           + QStringLiteral(" and L.Tipo_de_Documento = 'S' and L.ID_Status_Mercadoria <> 3 and ") + periodo(QStringLiteral("L.Data_de_Entrada_ou_Saida"), P)
           + QStringLiteral(" and IsNull(N.Nota_Fiscal_de_Entrada, 'N') <> 'S' and X.Texto_NF_Faturamento Is Not Null"
                            "  Group By L.Numero_Documento, Left(X.Texto_NF_Faturamento, 200)"
                            "  Order By L.Numero_Documento, Left(X.Texto_NF_Faturamento, 200)");
}

// Reads the list P.Empresas and not P.Empresa, so the sums cover the companies together and the
// sentence can be built before a single company is chosen. Escrever_Bloco_0 reads the columns by
// these names for record 0111.
QString T::Sentenca_Receita_Bruta(const Periodo_Bloco_0 &P)
{
    using namespace Bloco_0_Contribuicoes;
    // The period's exits less their IPI: domestic with and without PIS, exports; none cumulative.
    const QString valor = QStringLiteral("IsNull(L.Valor_Total_NF, 0) - IsNull(L.IPI_Valor, 0)");
    const QString domestica = QStringLiteral("Left(L.CFOP_NF, 1) In ('5', '6')");
    // The first digit of the CFOP and the PIS value pick the column. A 5101 of 1100 with IPI 100
    // and PIS above 0 adds 1000 to REC_BRU_NCUM_TRIB_MI. A 6101 of 500 with no IPI and a null PIS,
    // read as 0, adds 500 to REC_BRU_NCUM_NT_MI. A 7101 of 2000 with no IPI adds 2000 to
    // REC_BRU_NCUM_EXP. REC_BRU_TOTAL is then 3500, the sum of the three.
    return QStringLiteral("Select Sum(Case When ") + domestica + QStringLiteral(" and IsNull(L.PIS_Valor, 0) > 0 Then ") + valor
           + QStringLiteral(" Else 0 End) as REC_BRU_NCUM_TRIB_MI, Sum(Case When ") + domestica
           + QStringLiteral(" and IsNull(L.PIS_Valor, 0) <= 0 Then ") + valor
           + QStringLiteral(" Else 0 End) as REC_BRU_NCUM_NT_MI, Sum(Case When Left(L.CFOP_NF, 1) = '7' Then ") + valor
           + QStringLiteral(" Else 0 End) as REC_BRU_NCUM_EXP, 0 as REC_BRU_CUM, Sum(Case When Left(L.CFOP_NF, 1) In ('5', '6', '7') Then ") + valor
           + QStringLiteral(" Else 0 End) as REC_BRU_TOTAL  From LF_Mercadoria L  Where L.ID_Empresa In (") + P.Empresas
           + QStringLiteral(") and L.Tipo_de_Documento = 'S' and L.ID_Status_Mercadoria <> 3 and ")
           + periodo(QStringLiteral("L.Data_de_Entrada_ou_Saida"), P);
}

// Collects the items of record 0200 from five sources: exits, entries, service receipts, and goods
// returned on entries and on exits. The branches give the same nine columns in the same order, as
// Union needs, and rows equal in all nine are kept once. Zeros has to be the period's run of
// zeros, or the codes would differ from those of Codigo_Produto.
QString T::Sentenca_Itens(const Periodo_Bloco_0 &P, const QString &Zeros)
{
    using namespace Bloco_0_Contribuicoes;
    // The filter names the alias L, so it serves the four branches that start from the book; the
    // service receipts filter on their own company and date instead.
    const QString livro = Filtro_Livro(P.Empresa, P.Inicio, P.Fim);
    // The classification "99" stands for none.
    const auto ncm = [](const QString &classificacao) {
        // A null classification does not equal '99', so it takes the Else, where IsNull makes it
        // '' as well.
        return QStringLiteral("Case When ") + classificacao + QStringLiteral(" = '99' Then '' Else IsNull(") + classificacao
               + QStringLiteral(", '') End as COD_NCM");
    };
    const QString fixos = QStringLiteral(", 0 as Codigo_EX_TIPI, '72' as Codigo_Genero, '' as Codigo_Servico, ");
    // These joins read P, so a branch has to join CE_Produto under that alias before adding this
    // text. Being left joins, they keep a product that has no type or classification.
    const QString produto = QStringLiteral("  Left Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
                                           "  Left Join PG_Classificacao_Fiscal CF On CF.Codigo_Classificacao_Fiscal = P.Codigo_Classif_Fiscal");
    // Branches are stored without their leading "Select", which is added when they are joined at
    // the end. In the exits and entries a book row picks its items by document, nature and ICMS
    // rate, a null item rate counting as 0: a row at 18 takes the document's items at 18 and not
    // those at 12.
    QStringList partes;
    // Exits: the order item's product, else the invoice item's, else the code of the item; the
    // description of an item without product is its own, since the layout requires one.
    partes << QStringLiteral("Case When PV.ID_Produto Is Not Null Then ") + Coluna_Produto(QStringLiteral("PV.ID_Produto"), Zeros)
                  + QStringLiteral(" When I.ID_Produto_Item_Fat Is Not Null Then ") + Coluna_Produto(QStringLiteral("I.ID_Produto_Item_Fat"), Zeros)
                  + QStringLiteral(" Else ")
                  + TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Codigo_Sem_Produto(QStringLiteral("S"), QStringLiteral("L.ID_Empresa"),
                                                                                 QStringLiteral("I.ID_Serie"), QStringLiteral("I.ID_Nota_Fiscal"),
                                                                                 QStringLiteral("I.ID_Nota_Fiscal_Item"))
                  + QStringLiteral(" End as COD_ITEM, IsNull(PV.Descricao_Produto, IsNull(P.Descricao_Produto, I.Descricao_Item_Fat)) as DESCR_ITEM,"
                                   " Case When I.ID_Produto_Item_Fat Is Null Then 'TON' Else P.Codigo_Unidade End as UNID_INV, ")
                  + Coluna_Tipo_Item(true) + QStringLiteral(" as TIPO_ITEM, ")
                  + ncm(QStringLiteral("IsNull(CFV.Classificacao_Fiscal, CF.Classificacao_Fiscal)")) + fixos
                  + QStringLiteral("IsNull(PV.ID_Produto, IsNull(I.ID_Produto_Item_Fat, 0)) as ID_Produto  From LF_Mercadoria L"
                                   "  Inner Join FA_Nota_Fiscal_Item I On Cast(I.ID_Serie As VarChar(5)) = L.Serie_Documento"
                                   " and I.ID_Nota_Fiscal = L.Numero_Documento and I.ID_Entrada_Saida = L.ID_Entrada_Saida"
                                   " and IsNull(I.ICMS_Aliquota_Item_Fat, 0) = L.Aliquota_ICMS"
                                   "  Inner Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                                   "  Left Join CE_Produto P On P.ID_Produto = I.ID_Produto_Item_Fat")
                  + produto
                  + QStringLiteral("  Left Join VD_Pedido_Item V On V.ID_Pedido_Venda = I.ID_Pedido_Venda and V.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
                                   "  Left Join CE_Produto PV On PV.ID_Produto = V.ID_Produto"
                                   "  Left Join PG_Classificacao_Fiscal CFV On CFV.Codigo_Classificacao_Fiscal = PV.Codigo_Classif_Fiscal"
                                   "  Where ")
                  + livro + QStringLiteral(" and L.Tipo_de_Documento = 'S' and IsNull(N.Nota_Fiscal_de_Entrada, 'N') <> 'S'");
    // For entries, L.Numero_Documento is matched to the receipt's id. The Left Join keeps an item
    // without product: it gets the code of Coluna_Codigo_Sem_Produto, its own trimmed description,
    // the unit 'PCS' and ID_Produto 0, which later tells Escrever_Bloco_0 not to ask for a rate.
    // The excluded natures are removed in this branch alone.
    partes << QStringLiteral("Case When I.ID_Produto Is Not Null Then ") + Coluna_Produto(QStringLiteral("I.ID_Produto"), Zeros)
                  + QStringLiteral(" Else ")
                  + TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Codigo_Sem_Produto(QStringLiteral("E"), QStringLiteral("L.ID_Empresa"), QString(),
                                                                                 QStringLiteral("L.Numero_Documento"), QStringLiteral("I.ID_Recebimento_Item"))
                  + QStringLiteral(" End as COD_ITEM, IsNull(P.Descricao_Produto, LTrim(RTrim(I.Descricao_Compl_Item))) as DESCR_ITEM,"
                                   " IsNull(P.Codigo_Unidade, 'PCS') as UNID_INV, ")
                  + Coluna_Tipo_Item(true) + QStringLiteral(" as TIPO_ITEM, ") + ncm(QStringLiteral("CF.Classificacao_Fiscal")) + fixos
                  + QStringLiteral("IsNull(I.ID_Produto, 0) as ID_Produto  From LF_Mercadoria L"
                                   "  Inner Join CO_Recebimento_Item I On I.ID_Recebimento = L.Numero_Documento and I.ID_Entrada_Saida = L.ID_Entrada_Saida"
                                   " and IsNull(I.ICMS_Aliquota_Receb_Item, 0) = L.Aliquota_ICMS"
                                   "  Left Join CE_Produto P On P.ID_Produto = I.ID_Produto")
                  + produto + QStringLiteral("  Where ") + livro + QStringLiteral(" and L.Tipo_de_Documento = 'E' and ")
                  + Fora_das_Naturezas(P.Naturezas_Excluidas);
    // Service receipts of the period, any status.
    partes << TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Codigo_Sem_Produto(QStringLiteral("E"), QStringLiteral("R.ID_Empresa"), QString(),
                                                                                 QStringLiteral("R.ID_Recebimento"), QStringLiteral("I.ID_Recebimento_Item"))
                  + QStringLiteral(" as COD_ITEM, I.Descricao_Compl_Item as DESCR_ITEM, 'PCS' as UNID_INV, '09' as TIPO_ITEM, '' as COD_NCM")
                  + fixos
                  + QStringLiteral("0 as ID_Produto  From CO_Recebimento_Item I  Inner Join CO_Recebimento R On R.ID_Recebimento = I.ID_Recebimento"
                                   "  Where R.ID_Empresa = ")
                  + vx::sqlNumber(P.Empresa) + QStringLiteral(" and I.ID_Entrada_Saida = ") + vx::sqlNumber(P.Natureza_Servico)
                  + QStringLiteral(" and ") + periodo(QStringLiteral("R.Data_Entrada_NF_Receb"), P);
    // The goods returned from processing: an entry names its first return invoice's first item's
    // product, an exit the receipt item of its first return row.
    const QString retornado = Coluna_Produto(QStringLiteral("P.ID_Produto"), Zeros)
                              + QStringLiteral(" as COD_ITEM, P.Descricao_Produto as DESCR_ITEM, P.Codigo_Unidade as UNID_INV, ")
                              + Coluna_Tipo_Item(false) + QStringLiteral(" as TIPO_ITEM, ") + ncm(QStringLiteral("CF.Classificacao_Fiscal"))
                              + fixos + QStringLiteral("P.ID_Produto as ID_Produto  From LF_Mercadoria L  Inner Join CE_Produto P On P.ID_Produto = ");
    // The shared text stops at "P.ID_Produto = ", so this one has to begin with the value to
    // compare. Top 1 with its Order By takes the first item of the lowest series and number among
    // the return rows. A receipt without return rows has a null sum, which is not above 0, so the
    // last condition leaves it out.
    partes << retornado
                  + QStringLiteral("IsNull((Select Top 1 FI.ID_Produto_Item_Fat From CO_Recebimento_Retorno RR"
                                   "  Inner Join FA_Nota_Fiscal_Item FI On FI.ID_Serie = RR.ID_Serie and FI.ID_Nota_Fiscal = RR.ID_Nota_Fiscal"
                                   "  Where RR.ID_Recebimento = L.Numero_Documento  Order By RR.ID_Serie, RR.ID_Nota_Fiscal, FI.ID_Nota_Fiscal_Item), 0)")
                  + produto + QStringLiteral("  Where ") + livro
                  + QStringLiteral(" and L.Tipo_de_Documento = 'E' and (Select Sum(RR.Valor_Mercadoria_Retorno) From CO_Recebimento_Retorno RR"
                                   " Where RR.ID_Recebimento = L.Numero_Documento) > 0");
    // Has the same shape for exits, with the return rows found by the invoice's series and number.
    // An exit that returns goods of several receipt items names the product of the first one
    // alone, in order of receipt and item.
    partes << retornado
                  + QStringLiteral("IsNull((Select Top 1 RI.ID_Produto From FA_Nota_Fiscal_Retorno NR"
                                   "  Inner Join CO_Recebimento_Item RI On RI.ID_Recebimento = NR.ID_Recebimento and RI.ID_Recebimento_Item = NR.ID_Recebimento_Item"
                                   "  Where Cast(NR.ID_Serie As VarChar(5)) = L.Serie_Documento and NR.ID_Nota_Fiscal = L.Numero_Documento"
                                   "  Order By NR.ID_Recebimento, NR.ID_Recebimento_Item), 0)")
                  + produto + QStringLiteral("  Where ") + livro
                  + QStringLiteral(" and L.Tipo_de_Documento = 'S' and (Select Sum(IsNull(NR.Valor_Mercadoria_Retorno, 0)) From FA_Nota_Fiscal_Retorno NR"
                                   " Where Cast(NR.ID_Serie As VarChar(5)) = L.Serie_Documento and NR.ID_Nota_Fiscal = L.Numero_Documento) > 0");
    // The branches become one derived table X, so the Order By sorts the whole union by code. Both
    // texts go in through a single two-argument arg(), so a "%1" inside the inserted SQL would not
    // be replaced in turn.
    return QStringLiteral("Select %1 From %2")
        .arg(QStringLiteral("X.COD_ITEM, X.DESCR_ITEM, X.UNID_INV, X.TIPO_ITEM, X.COD_NCM, X.Codigo_EX_TIPI, X.Codigo_Genero,")
                 + QStringLiteral(" X.Codigo_Servico, X.ID_Produto"),
             // Each branch after its "Select".
             QStringLiteral("(Select") + QLatin1Char(' ') + partes.join(QStringLiteral("  Union  Select") + QLatin1Char(' '))
                 + QStringLiteral(") X  Order By X.COD_ITEM"));
}

// Groups 3 and 4 share "04", and 6 becomes "09". Another number, such as the 0 that the caller's
// IsNull gives for an account without a group, leaves the field of record 0500 empty.
QString T::Natureza_Conta(int Grupo)
{
    switch (Grupo) {
    case 1: return QStringLiteral("01");
    case 2: return QStringLiteral("02");
    case 3:
    case 4: return QStringLiteral("04");
    case 5: return QStringLiteral("05");
    case 6: return QStringLiteral("09");
    default: return {};
    }
}

// "T" gives "S" and "L" gives "A", after trimming; anything else, lower case included, gives an
// empty field.
QString T::Indicador_Conta(const QString &Lancamento_ou_Totalizadora)
{
    const QString t = Lancamento_ou_Totalizadora.trimmed();
    if (t == QLatin1String("T"))
        return QStringLiteral("S");
    if (t == QLatin1String("L"))
        return QStringLiteral("A");
    return {};
}

// The file's order is the order of these calls: the general records, a group per establishment
// (0140 with its 0150, 0190, 0200, 0400 and 0450), the accounts, the cost centres and the closing.
// The datasets are shared and reused on the way: cdsPG_Empresa holds first the accountant and
// later the establishments, so before moving a step, check which rows its dataset holds by then.
void T::Escrever_Bloco_0(Arquivo_SPED &Arquivo)
{
    using namespace Bloco_0_Contribuicoes;
    // The current company fills the header, supplies the accountant and is the one asked for
    // natures and account groups. The establishment being written is p.Empresa, set inside the
    // loop.
    const int empresa = frmMain->Empresa_Atual;
    const int proprio = Retornar_Terceiro_Empresa_Atual();
    const QString inicio = Arquivo_SPED::Data(Periodo_Inicial);
    // The previous receipt number goes out for Tipo_Escrituracao "1" alone; with another value its
    // field stays empty, whatever the form holds. Versao_do_Layout is called without a class name,
    // so it is the form's own and not that of Arquivo_SPED.
    Arquivo.Escrever_Registro(QStringLiteral("0000"),
                              {Versao_do_Layout(Periodo_Inicial), Tipo_Escrituracao, Situacao_Especial,
                               Tipo_Escrituracao == QLatin1String("1") ? Numero_Recibo_Anterior.trimmed() : QString(), inicio,
                               Arquivo_SPED::Data(Periodo_Final), Remover_Acentos(Retornar_Razao_Social_Terceiro(proprio)),
                               Retornar_CNPJ_Empresa(empresa).trimmed(), Retornar_Sigla_Estado_Empresa_Atual(),
                               Retornar_Codigo_Municipio_IBGE_Terceiro(proprio), Retornar_Inscricao_SUFRAMA_Terceiro(proprio).trimmed(),
                               Natureza_Pessoa_Juridica, Atividade});
    Arquivo.Escrever_Registro(QStringLiteral("0001"), {QStringLiteral("0")});

    // The town code is that of the company (B), not of the accountant. Both joins are inner, so a
    // company whose town is not in PG_Municipio yields no row at all.
    Reabrir_Tabela(cdsPG_Empresa, QStringLiteral("Select A.Contabilista_Nome, A.Contabilista_CPF, A.Contabilista_CRC, A.Contabilista_Endereco,"
                                                 " A.Contabilista_Numero, A.Contabilista_Complemento, A.Contabilista_Bairro, A.Contabilista_EMail,"
                                                 " C.Codigo_Municipio_IBGE  From CT_Parametro A"
                                                 "  Inner Join PG_Empresa B On B.ID_Empresa = A.ID_Empresa"
                                                 "  Inner Join PG_Municipio C On C.ID_Pais = B.ID_Pais and C.Codigo_Estado = B.Codigo_Estado"
                                                 " and C.ID_Municipio = B.ID_Municipio  Where A.ID_Empresa = ")
                                      + vx::sqlNumber(empresa));
    const vx::ClientDataSet &C = cdsPG_Empresa;
    // Without a row, record 0100 is still written, with its fields empty except the number, which
    // is "0".
    const bool contador = !C.isEmpty();
    const auto campo = [&](const char *nome) { return contador ? semAcentos(C, nome) : QString(); };
    Arquivo.Escrever_Registro(QStringLiteral("0100"),
                              {campo("Contabilista_Nome"), contador ? Remover_Pontuacao(texto(C, "Contabilista_CPF").trimmed()) : QString(),
                               contador ? texto(C, "Contabilista_CRC").trimmed() : QString(), QString(), QString(), campo("Contabilista_Endereco"),
                               contador ? inteiro(C, "Contabilista_Numero") : QStringLiteral("0"), campo("Contabilista_Complemento"),
                               campo("Contabilista_Bairro"), QString(), QString(), campo("Contabilista_EMail"),
                               contador ? QString::number(Converter_Texto_em_Variant(texto(C, "Codigo_Municipio_IBGE")).toLongLong()) : QString()});
    Arquivo.Escrever_Registro(QStringLiteral("0110"), {Incidencia_Tributaria, Apropriacao_Credito, Tipo_Contribuicao, Criterio_Escrituracao});

    Periodo_Bloco_0 p;
    p.Empresas = Empresas_a_Serem_Filtradas;
    p.Inicio = Periodo_Inicial;
    p.Fim = Periodo_Final;
    // The natures are looked up once, in the current company, and serve the whole loop. This one
    // selects the service receipts in the participants, units and items; the three below are kept
    // out of record 0400 and of the entries branch of the items.
    p.Natureza_Servico = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("000"), QStringLiteral("E"), empresa);
    for (const char *cfop : {"252", "302", "352"})
        p.Naturezas_Excluidas << Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QStringLiteral("E"), empresa);
    // Record 0111 is written for Apropriacao_Credito "2" alone, right after the 0110 that carries
    // that choice. p.Empresa is not set yet, which works because this sentence reads the list
    // p.Empresas.
    if (Apropriacao_Credito == QLatin1String("2")) {
        Reabrir_Tabela(cdsReceita_Bruta_Mensal_Rateio_Credito_Comum, Sentenca_Receita_Bruta(p));
        vx::ClientDataSet &R = cdsReceita_Bruta_Mensal_Rateio_Credito_Comum;
        R.first();
        QStringList receitas;
        // The order of these names is the field order of record 0111.
        for (const char *c : {"REC_BRU_NCUM_TRIB_MI", "REC_BRU_NCUM_NT_MI", "REC_BRU_NCUM_EXP", "REC_BRU_CUM", "REC_BRU_TOTAL"})
            receitas << Arquivo_SPED::Valor(R.isEmpty() ? vx::Decimal() : R.fieldByName(QString::fromLatin1(c))->asDecimal());
        Arquivo.Escrever_Registro(QStringLiteral("0111"), receitas);
    }

    // Criterion "2" leaves out the participants and items; units, natures and texts are still
    // written for each establishment.
    const bool sem_documentos = Criterio_Escrituracao == QLatin1String("2");
    // From here cdsPG_Empresa holds the establishments. C and campo refer to the same dataset, so
    // the accountant's values can no longer be read through them.
    Selecionar_Empresas();
    // The loop walks cdsPG_Empresa, so its body must not reopen or move that dataset, or
    // establishments would be skipped or repeated.
    for (cdsPG_Empresa.first(); !cdsPG_Empresa.eof(); cdsPG_Empresa.next()) {
        const vx::ClientDataSet &E = cdsPG_Empresa;
        // Has to be set before the sentences below, which filter by it. A participant or item used
        // by two establishments is therefore written under both.
        p.Empresa = int(E.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
        Arquivo.Escrever_Registro(QStringLiteral("0140"),
                                  {Remover_Acentos(texto(E, "Nome_Fantasia_Empresa")), Remover_Acentos(texto(E, "Razao_Social_Empresa")),
                                   texto(E, "CNPJ_Empresa"), texto(E, "Sigla_Estado").trimmed(), Remover_Pontuacao(texto(E, "Inscricao_Estadual_Empresa")),
                                   QString::number(Converter_Texto_em_Variant(texto(E, "Codigo_Municipio_IBGE")).toLongLong()),
                                   Remover_Pontuacao(texto(E, "Inscricao_Municipal_Empresa")), Remover_Pontuacao(texto(E, "Nr_Inscricao_SUFRAMA"))});
        if (!sem_documentos) {
            Abrir_Tabela(cdsPG_Terceiro, QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"), Sentenca_Participantes(p));
            for (cdsPG_Terceiro.first(); !cdsPG_Terceiro.eof(); cdsPG_Terceiro.next())
                Arquivo.Escrever_Registro(QStringLiteral("0150"), Campos_0150(cdsPG_Terceiro));
        }
        Reabrir_Tabela(cdsPG_Unidade, Sentenca_Unidades(p));
        for (cdsPG_Unidade.first(); !cdsPG_Unidade.eof(); cdsPG_Unidade.next())
            Arquivo.Escrever_Registro(QStringLiteral("0190"), {texto(cdsPG_Unidade, "Codigo_Unidade"), semAcentos(cdsPG_Unidade, "Descricao_Unidade")});
        if (!sem_documentos) {
            // The ICMS rate of each product, asked of the general module from the establishment to itself.
            const int terceiro = Retornar_Terceiro_por_CNPJ_Empresa(p.Empresa);
            // Zeros_a_Esquerda_Produto is passed here as a value of the form, not as the function
            // of Arquivo_SPED, and has to match the period before the block is written.
            Reabrir_Tabela(cdsLF_Mercadoria, Sentenca_Itens(p, Zeros_a_Esquerda_Produto));
            const vx::ClientDataSet &I = cdsLF_Mercadoria;
            for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next()) {
                const int produto = int(I.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
                // Declared inside the loop, so a product without an answer starts from a fresh
                // value instead of keeping the rate of the row before.
                vx::Decimal aliquota;
                // The tests run in order: an item without product (ID_Produto 0) sends no request,
                // and the rate is read only after Carregar_XML has accepted the answer.
                // Resultado_XML belongs to the main window and is reused by each request, so the
                // rate is taken from it at once.
                if (produto > 0
                    && Carregar_XML(frmMain->Resultado_XML,
                                    Enviar_Comando_Geral(TfrmLF_Escrituracao_Fiscal_Digital::Comando_Aliquotas(empresa, produto, terceiro))))
                    aliquota = TfrmLF_Escrituracao_Fiscal_Digital::Aliquota_ICMS_Resposta(frmMain->Resultado_XML);
                Arquivo.Escrever_Registro(QStringLiteral("0200"),
                                          {texto(I, "COD_ITEM").trimmed(), semAcentos(I, "DESCR_ITEM"), QString(), QString(),
                                           texto(I, "UNID_INV").trimmed(), texto(I, "TIPO_ITEM"), Remover_Pontuacao(texto(I, "COD_NCM")).trimmed(),
                                           inteiro(I, "Codigo_EX_TIPI"), texto(I, "Codigo_Genero"), QString(), Arquivo_SPED::Valor(aliquota)});
            }
        }
        Reabrir_Tabela(cdsPG_Entrada_Saida, Sentenca_Naturezas(p));
        for (cdsPG_Entrada_Saida.first(); !cdsPG_Entrada_Saida.eof(); cdsPG_Entrada_Saida.next())
            Arquivo.Escrever_Registro(QStringLiteral("0400"), {Remover_Pontuacao(texto(cdsPG_Entrada_Saida, "CFOP_NF")),
                                                               semAcentos(cdsPG_Entrada_Saida, "Descricao_Entrada_Saida")});
        // The text is trimmed, cut at 255 and trimmed again, since the cut may leave a blank at
        // its end. The sentence already stops at 200 characters, so the cut acts only if the
        // cleaning made the text longer.
        Reabrir_Tabela(cdsFA_Nota_Fiscal_Texto, Sentenca_Textos(p));
        for (cdsFA_Nota_Fiscal_Texto.first(); !cdsFA_Nota_Fiscal_Texto.eof(); cdsFA_Nota_Fiscal_Texto.next())
            Arquivo.Escrever_Registro(
                QStringLiteral("0450"),
                {Preencher_Zeros_Esquerda(texto(cdsFA_Nota_Fiscal_Texto, "Codigo_Texto"), 6),
                 Remover_Acentos(Remover_Quebras_de_Linha(texto(cdsFA_Nota_Fiscal_Texto, "Texto_NF_Faturamento"))).trimmed().left(255).trimmed()});
    }

    // Every account of the companies' charts, used or not; its group and kind from the current company's.
    Reabrir_Tabela(cdsCT_Plano_Conta, QStringLiteral("Select Distinct ID_Conta_Contabil, Descricao_Conta_Contabil  From CT_Plano_Conta"
                                                     "  Where ID_Empresa In (")
                                          + Empresas_a_Serem_Filtradas + QStringLiteral(")  Order By ID_Conta_Contabil"));
    for (cdsCT_Plano_Conta.first(); !cdsCT_Plano_Conta.eof(); cdsCT_Plano_Conta.next()) {
        const QString conta = texto(cdsCT_Plano_Conta, "ID_Conta_Contabil");
        // The group is read in the current company alone, so an account that exists just in
        // another company's chart finds no row here.
        const QString grupo = Select_Generico_Valor_SCT(
            QStringLiteral("Select IsNull(ID_Plano_Conta_Grupo, 0)  From CT_Plano_Conta  Where ID_Empresa = %1    and ID_Conta_Contabil = %2")
                .arg(vx::sqlNumber(empresa), vx::sqlText(conta)));
        // Unlike the group, the kind is searched in all the filtered companies and the lowest
        // ID_Empresa wins: if companies 1 and 3 both have the account, the value of 1 is used.
        const QString tipo = Select_Generico_Valor_SCT(
            QStringLiteral("Select Top 1 Lancamento_ou_Totalizadora  From CT_Plano_Conta  Where ID_Empresa In (%1)    and ID_Conta_Contabil = %2"
                           "  Order By ID_Empresa")
                .arg(Empresas_a_Serem_Filtradas, vx::sqlText(conta)));
        // The name as stored, accents kept: the record writer blanks a "|" or line break.
        Arquivo.Escrever_Registro(QStringLiteral("0500"),
                                  {inicio, Natureza_Conta(int(Converter_Texto_em_Variant(grupo).toLongLong())), Indicador_Conta(tipo),
                                   QStringLiteral("1"), conta, texto(cdsCT_Plano_Conta, "Descricao_Conta_Contabil"), QString(), QString()});
    }
    Reabrir_Tabela(cdsPG_Centro_Custo, QStringLiteral("Select ID_Centro_Custo, Descricao_CC  From PG_Centro_Custo  Where ID_Empresa In (")
                                           + Empresas_a_Serem_Filtradas + QStringLiteral(")  Order By ID_Centro_Custo"));
    // The code is padded to six digits, so 42 becomes "000042". The date is the period's start, as
    // in the accounts above, not one stored with the cost centre.
    for (cdsPG_Centro_Custo.first(); !cdsPG_Centro_Custo.eof(); cdsPG_Centro_Custo.next())
        Arquivo.Escrever_Registro(QStringLiteral("0600"), {inicio, Preencher_Zeros_Esquerda(inteiro(cdsPG_Centro_Custo, "ID_Centro_Custo"), 6),
                                                           semAcentos(cdsPG_Centro_Custo, "Descricao_CC")});
    // Has to stay after the loops, because the total is taken from the counters at this point:
    // with 41 records written, the line is "|0990|000000042|".
    Arquivo.Encerrar_Bloco(u'0', 9);
}
