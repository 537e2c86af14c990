// The totals of an invoice request: products and invoice values from the items, with the ICMS
// base rules of the sale's destination, the customer's country, the server's base reduction and
// the customer's processing parameters; the header's ICMS and IPI totals follow the items while
// the request is open.

#include "client/invoicing/ufrmFA_Solicitacao_NF.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/DecimalFormat.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/Dialogs.h"

namespace {

// The ID_Pais value Verificar_Terceiro_Exterior counts as domestic; a customer with another
// country code is treated as abroad.
constexpr int kSNFT_Brasil = 55;

// A null field reads as zero, so an item with a blank quantity, rate or expense still enters the
// sums instead of needing a test at each call.
vx::Decimal snftDecimal(const vx::ClientDataSet &ds, const char *campo)
{
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(campo));
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}


} // namespace

// The share is freight times item value over the value of all the request's items, cast to two
// decimals for each item on its own. With freight 100.00 and items worth 2 x 30.00 and 1 x 40.00,
// the shares are 60.00 and 40.00. A null freight or insurance falls to 0 through the outer IsNull.
// Quantities and prices come from the stored rows, so an item has to be saved before it takes
// part.
QString TfrmFA_Solicitacao_NF::Sentenca_Rateio_Item(bool Seguro, qint64 Solicitacao, qint64 Item)
{
    // Items worth nothing (complementary or zero-price requests) take no share instead of
    // dividing by zero.
    const QString frete = QStringLiteral(
        "Select Cast(IsNull(Case When IsNull((Select Sum(Quantidade_Item_SolNF * Preco_Unitario_Item_SolNF)"
        "                From FA_Solicitacao_NF_Item                Where ID_Solicitacao_NF = A.ID_Solicitacao_NF), 0) = 0 Then 0"
        " Else B.Valor_Frete_SolNF *              (A.Quantidade_Item_SolNF * A.Preco_Unitario_Item_SolNF) /"
        "              (Select Sum(Quantidade_Item_SolNF * Preco_Unitario_Item_SolNF)                From FA_Solicitacao_NF_Item"
        "                Where ID_Solicitacao_NF = A.ID_Solicitacao_NF) End, 0             ) as Decimal(18, 2)) as Valor_Frete_Item"
        "  From FA_Solicitacao_NF_Item A, FA_Solicitacao_NF B  Where A.ID_Solicitacao_NF = %1   and A.ID_Solicitacao_NF_Item = %2"
        "   and B.ID_Solicitacao_NF = A.ID_Solicitacao_NF ");
    // The same sentence over Valor_Seguro_SolNF. The two must keep the same divisor and the same
    // zero test, or freight and insurance would be spread by different rules.
    const QString seguro = QStringLiteral(
        "Select Cast(IsNull(Case When IsNull((Select Sum(Quantidade_Item_SolNF * Preco_Unitario_Item_SolNF)"
        "                From FA_Solicitacao_NF_Item                Where ID_Solicitacao_NF = A.ID_Solicitacao_NF), 0) = 0 Then 0"
        " Else B.Valor_Seguro_SolNF *              (A.Quantidade_Item_SolNF * A.Preco_Unitario_Item_SolNF) /"
        "              (Select Sum(Quantidade_Item_SolNF * Preco_Unitario_Item_SolNF)                From FA_Solicitacao_NF_Item"
        "                Where ID_Solicitacao_NF = A.ID_Solicitacao_NF) End, 0             ) as Decimal(18, 2)) as Valor_Seguro_Item"
        "  From FA_Solicitacao_NF_Item A, FA_Solicitacao_NF B  Where A.ID_Solicitacao_NF = %1   and A.ID_Solicitacao_NF_Item = %2"
        "   and B.ID_Solicitacao_NF = A.ID_Solicitacao_NF ");
    return (Seguro ? seguro : frete).arg(vx::sqlNumber(Solicitacao), vx::sqlNumber(Item));
}

// Runs one query for one share, so Calcular_Totais_Solicitacao makes two of these for each item.
// Blank or non-numeric text counts as zero.
vx::Decimal TfrmFA_Solicitacao_NF::Valor_Rateado_Item(bool Seguro, qint64 Item) const
{
    return vx::strToDecimalDef(Select_Generico_Valor_SFA(Sentenca_Rateio_Item(Seguro, Inteiro("ID_Solicitacao_NF"), Item)).trimmed(), vx::Decimal());
}

// True only when the customer's row exists and its ID_Pais differs from 55. A null country fails
// the SQL comparison, so that customer counts as domestic, as does a request with no matching
// customer.
bool TfrmFA_Solicitacao_NF::Verificar_Terceiro_Exterior() const
{
    const QString contador = Select_Generico_Valor_SFA(QStringLiteral("Select Count(*) as Contador  From PG_Terceiro A  Where A.ID_Terceiro = ")
                                                       + vx::sqlNumber(Inteiro("ID_Terceiro")) + QStringLiteral("   and A.ID_Pais <> ")
                                                       + vx::sqlNumber(kSNFT_Brasil));
    return vx::strToIntDef(contador.trimmed(), 0) > 0;
}

// Gathers what is the same for all items of the request, so that Item_NF_da_Linha can start each
// row from a copy. It reads the header's current record, so it has to run again when the customer,
// destination or operation changes.
void TfrmFA_Solicitacao_NF::Carregar_Contexto_Itens()
{
    Contexto_Itens_ = {};
    Contexto_Itens_.ID_Destino_Venda = int(Inteiro("ID_Destino_Venda"));
    Contexto_Itens_.Base_ICMS_com_IPI =
        vx::domain::Base_ICMS_com_IPI(Contexto_Itens_.ID_Destino_Venda, Operacao_Entre({"151 S", "152 S"}));
    Contexto_Itens_.Exterior = Verificar_Terceiro_Exterior();
}

// Copies the request's context and fills in the current row's own values. Freight, insurance, the
// base reduction and the processing percentage are not set here; Calcular_Totais_Solicitacao adds
// them because they need the server or the header's parameters.
vx::domain::Item_NF TfrmFA_Solicitacao_NF::Item_NF_da_Linha() const
{
    const vx::ClientDataSet &itens = cdsFA_Solicitacao_NF_Item;
    vx::domain::Item_NF item = Contexto_Itens_;
    item.Quantidade = snftDecimal(itens, "Quantidade_Item_SolNF");
    item.Pecas = snftDecimal(itens, "Quantidade_Pecas_Item_SolNF");
    const vx::Field *preco = itens.fieldByName(QStringLiteral("Preco_Unitario_Item_SolNF"));
    item.Preco_Unitario = preco->isNull() ? vx::Decimal() : vx::Decimal::fromDouble(preco->asFloat(), 5);
    item.Aliquota_IPI = snftDecimal(itens, "Aliquota_IPI_SolNF");
    item.Aliquota_ICMS = snftDecimal(itens, "Aliquota_ICMS_SolNF");
    item.Reducao_ICMS = snftDecimal(itens, "Reducao_ICMS_SolNF");
    item.Outras_Despesas = snftDecimal(itens, "Outras_Despesas_Acessorias");
    return item;
}

// Reads the customer's suspension flag together with the percentage of the company that customer
// belongs to. Calcular_Totais_Solicitacao calls it first, since both values decide whether the
// processing percentage applies.
void TfrmFA_Solicitacao_NF::Carregar_Parametros_Beneficiamento()
{
    const Vetor_Dinamico_Padrao linha =
        Select_Generico_Linha_Geral(QStringLiteral("Select A.Suspensao_ICMS_Serv_Benef, B.Perc_Insumos_Serv_Beneficiamento"
                                                   "  From PG_Terceiro A, FA_Parametro B  Where B.ID_Empresa = A.ID_Empresa    and A.ID_Terceiro = ")
                                    + vx::sqlNumber(Inteiro("ID_Terceiro")));
    if (linha.isEmpty())
        return; // both keep what they held
    Suspensao_ICMS_Serv_Benef = linha.value(0).trimmed();
    Perc_Insumos_Serv_Beneficiamento = vx::strToDecimalDef(linha.value(1).trimmed(), vx::Decimal());
}

// Only "reduzir_base_icms" of the rates reply matters here; anything but "S" keeps the base.
QString TfrmFA_Solicitacao_NF::Reduzir_Base_ICMS(qint64 Produto) const
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_aliquotas"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(Produto));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entrada_saida"), QString::number(Inteiro("ID_Entrada_Saida")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_destino_venda"), QString::number(Inteiro("ID_Destino_Venda")));
    // On an entry the third party is where the goods come from, otherwise where they go. The
    // element name tells the server which, so the same ID_Terceiro is sent under one name or the
    // other.
    Adicionar_Elemento_XML(comando, Texto("NF_de_Entrada") == QLatin1String("S") ? QStringLiteral("terceiro_origem") : QStringLiteral("terceiro_destino"),
                           QString::number(Inteiro("ID_Terceiro")));
    // The reply is loaded into the main window's shared Resultado_XML, replacing what was there,
    // so the element is read before another command can reuse it.
    const QString resposta = Enviar_Comando_Geral(Texto_Comando_XML(comando));
    if (resposta.trimmed().isEmpty() || !Carregar_XML(frmMain->Resultado_XML, resposta))
        return QStringLiteral("N");
    const QString reduzir = frmMain->Resultado_XML.documentElement().firstChildElement(QStringLiteral("reduzir_base_icms")).text().trimmed();
    return reduzir.isEmpty() ? QStringLiteral("N") : reduzir;
}

// Reloads the items, values each one, shows the two totals and, when the header is open and out of
// step, saves its ICMS and IPI. It leaves the item grid on its first row.
void TfrmFA_Solicitacao_NF::Calcular_Totais_Solicitacao()
{
    // 1. Preparation.
    Carregar_Parametros_Beneficiamento();
    Valor_Total_do_ICMS_dos_Itens = vx::Decimal();
    Valor_Total_do_IPI_dos_Itens = vx::Decimal();
    vx::ClientDataSet &itens = cdsFA_Solicitacao_NF_Item;
    // The loop moves the grid's own cursor; with controls disabled the grid does not follow each
    // step. They must be enabled again after the loop.
    itens.disableControls();
    // Loaded before the items are reopened because the grid computes its rows from this context;
    // the other order would show rows valued with the previous request's destination.
    Carregar_Contexto_Itens();
    Reabrir_Tabela(itens, Montar_SQL_Itens_Solicitacao());
    itens.first();
    const bool reentrada = Inteiro("NF_Reentrada_ID_Nota_Fiscal") > 0;
    // The processing percentage applies only to a re-entry request whose customer has the flag at
    // "N" and whose company has a percentage above zero.
    const bool insumos = reentrada && Suspensao_ICMS_Serv_Benef == QLatin1String("N") && Perc_Insumos_Serv_Beneficiamento > vx::Decimal();
    vx::Decimal produtos, nota;

    // 2. Each item.
    while (!itens.eof()) {
        const qint64 id = itens.fieldByName(QStringLiteral("ID_Solicitacao_NF_Item"))->asInteger();
        vx::domain::Item_NF item = Item_NF_da_Linha();
        item.Reduzir_Base_ICMS = Reduzir_Base_ICMS(itens.fieldByName(QStringLiteral("ID_Produto"))->isNull()
                                                       ? 0
                                                       : itens.fieldByName(QStringLiteral("ID_Produto"))->asInteger())
                                 == QLatin1String("S");
        item.Frete = Valor_Rateado_Item(false, id);
        item.Seguro = Valor_Rateado_Item(true, id);
        if (insumos)
            item.Perc_Insumos_Beneficiamento = Perc_Insumos_Serv_Beneficiamento;
        const vx::domain::Valores_Item_NF v = vx::domain::Calcular_Valores_Item_NF(item);
        produtos = produtos + v.Valor_Produtos;
        // Freight and insurance are added here on top of the item's total. An item totalling
        // 110.00 with shares of 6.00 and 1.00 adds 117.00 to the invoice and leaves the products
        // total without the 7.00.
        nota = nota + v.Valor_Total + item.Frete + item.Seguro;
        Valor_Total_do_ICMS_dos_Itens = Valor_Total_do_ICMS_dos_Itens + v.Valor_ICMS;
        Valor_Total_do_IPI_dos_Itens = Valor_Total_do_IPI_dos_Itens + v.Valor_IPI;
        itens.next();
    }

    // 3-4.
    itens.first();
    itens.enableControls();
    calcedtValor_Produtos->setValue(produtos.round(2, vx::Rounding::HalfUp));
    // When the items add up to nothing, the invoice value shown is the header's stored IPI total
    // instead of zero.
    calcedtValor_Nota->setValue(nota > vx::Decimal() ? nota.round(2, vx::Rounding::HalfUp) : snftDecimal(cdsFA_Solicitacao_NF, "Valor_Total_do_IPI"));

    // 5. The header follows the items while it is open.
    if (!cdsFA_Solicitacao_NF.active() || cdsFA_Solicitacao_NF.isEmpty() || cdsFA_Solicitacao_NF.isEditing())
        return;
    // Both sides are compared at two decimals, so a sum of 12.341 against a stored 12.34 is no
    // difference and causes no save.
    const vx::Decimal icms = Valor_Total_do_ICMS_dos_Itens.round(2, vx::Rounding::HalfUp);
    const vx::Decimal ipi = Valor_Total_do_IPI_dos_Itens.round(2, vx::Rounding::HalfUp);
    if (snftDecimal(cdsFA_Solicitacao_NF, "Valor_Total_do_ICMS").round(2, vx::Rounding::HalfUp) == icms
        && snftDecimal(cdsFA_Solicitacao_NF, "Valor_Total_do_IPI").round(2, vx::Rounding::HalfUp) == ipi)
        return;
    // Complementary requests keep the tax totals of their header, whatever the items say.
    // Otherwise the request must be open, and either editable by this user or a re-entry, which is
    // updated even without that permission.
    if (Inteiro("ID_Status_Solicitacao_NF") != vx::domain::Status_Solicitacao_NF::Aberta || Texto("NF_Complementar_de_ICMS") == QLatin1String("S")
        || Texto("NF_Complementar_de_IPI") == QLatin1String("S") || !(Permitidas_Alteracoes || reentrada))
        return;
    Gravar_Totais_Capa();
}

// Saved at once, without the user's confirm; a refusal undoes the change and says so.
void TfrmFA_Solicitacao_NF::Gravar_Totais_Capa()
{
    // The earlier value is put back at the end rather than false, so a call made while the flag is
    // already set does not clear it for its caller.
    const bool atualizando = Atualizando_;
    Atualizando_ = true;
    bool gravado = false;
    try {
        cdsFA_Solicitacao_NF.edit();
        cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("Valor_Total_do_ICMS"))->setAsDecimal(Valor_Total_do_ICMS_dos_Itens.round(2, vx::Rounding::HalfUp));
        cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("Valor_Total_do_IPI"))->setAsDecimal(Valor_Total_do_IPI_dos_Itens.round(2, vx::Rounding::HalfUp));
        cdsFA_Solicitacao_NF.post();
        // Zero tolerated errors and a result of zero mean the server took the row. The flag is set
        // before the refresh, so a failing refresh does not undo a change already saved.
        gravado = cdsFA_Solicitacao_NF.applyUpdates(0) == 0;
        if (gravado)
            cdsFA_Solicitacao_NF.refreshRecord();
    } catch (const std::exception &) {
        // A header the server or the required fields refuse is reported below.
    }
    if (!gravado) {
        // Two steps undo the change: cancel drops an edit that never reached post, and
        // cancelUpdates drops a posted row the server refused, which would otherwise stay pending
        // and go out with the next save.
        if (cdsFA_Solicitacao_NF.isEditing())
            cdsFA_Solicitacao_NF.cancel();
        cdsFA_Solicitacao_NF.cancelUpdates();
        vx::information(QStringLiteral("Impossível efetuar alterações"));
    }
    Atualizando_ = atualizando;
}
