// The receipt window's freight and supplier NF-e checks: the receipt's values as the freight and
// NF-e routines read them, the truck search, the freight rules of a confirmed edit and the
// freight links of a freight bill.

#include "client/purchasing/UfrmCO_Recebimento.h"

#include "platform/format/Format.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>

namespace {

// Goes through the value's text, so a null and a text that does not parse both end as a
// default-constructed Decimal and the caller never sees an error.
vx::Decimal freteJanDecimal(const vx::Value &v)
{
    return v.isNull() ? vx::Decimal() : vx::Decimal::tryParse(v.toString()).value_or(vx::Decimal());
}

// The entry type of the item line at a position (-1: the current one); 0 without lines.
int freteJanEntrada(const vx::ClientDataSet &Itens, int Posicao)
{
    // Tested before the field lookup, so a closed or empty item dataset yields 0 and no row is
    // read.
    if (!Itens.active() || Itens.isEmpty())
        return 0;
    const vx::Field *entrada = Itens.fieldByName(QStringLiteral("ID_Entrada_Saida"));
    // A negative position follows the dataset's cursor, so the result changes with the line the
    // user is on.
    if (Posicao < 0)
        return int(entrada->asInteger());
    // The row is named explicitly, so position 0 gives the first line whichever one is current; a
    // text that is not an integer counts as 0.
    return int(vx::strToIntDef(Itens.valueAt(Posicao, entrada).toString(), 0));
}

} // namespace

// Copies the record into a plain structure at the moment of the call. Edits made afterwards do not
// reach a copy already taken, so each check below builds its own.
TRecebimento_Frete TfrmCO_Recebimento::Frete_Recebimento() const
{
    const vx::ClientDataSet &r = cdsCO_Recebimento;
    const vx::Field *custo = r.fieldByName(QStringLiteral("Custo_Frete_NF_Receb"));
    TRecebimento_Frete f;
    f.ID_Recebimento = Campo("ID_Recebimento");
    f.ID_Terceiro = Campo("ID_Terceiro");
    f.Serie_Nota_Fiscal_Receb = r.fieldByName(QStringLiteral("Serie_Nota_Fiscal_Receb"))->asString().trimmed();
    f.Nota_Fiscal_Receb = Campo("Nota_Fiscal_Receb");
    f.ID_Especie = Campo("ID_Especie");
    f.CFOPS_NF_Receb = r.fieldByName(QStringLiteral("CFOPS_NF_Receb"))->asString().trimmed();
    f.ID_PT_Entrada_Saida = Campo("ID_PT_Entrada_Saida");
    f.ID_Transportadora = Campo("ID_Transportadora");
    f.ID_Responsavel_Frete = Campo("ID_Responsavel_Frete");
    // The old and the current value of the same field travel together, so an edit can be compared:
    // a freight changed from 100.00 to 120.00 gives 100.00 here and 120.00 in the next line.
    f.Custo_Frete_Anterior = freteJanDecimal(custo->oldValue());
    f.Custo_Frete_NF_Receb = freteJanDecimal(custo->value());
    f.ID_Entrada_Saida_Primeira_Linha = freteJanEntrada(cdsCO_Recebimento_Item, 0);
    return f;
}

// Counterpart of Frete_Recebimento() for the NF-e checks. It takes the entry type from the current
// item line, where the freight values take it from the first.
TRecebimento_NFe TfrmCO_Recebimento::NFe_Recebimento() const
{
    const vx::ClientDataSet &r = cdsCO_Recebimento;
    // Column names arrive here as plain char pointers, which QStringLiteral cannot take, hence
    // fromLatin1. Null amounts become a default Decimal.
    const auto valor = [&](const char *Coluna) { return freteJanDecimal(r.fieldByName(QString::fromLatin1(Coluna))->value()); };
    TRecebimento_NFe n;
    n.ID_Recebimento = Campo("ID_Recebimento");
    n.ID_Empresa = Campo("ID_Empresa");
    n.ID_Terceiro = Campo("ID_Terceiro");
    n.Serie_Nota_Fiscal_Receb = r.fieldByName(QStringLiteral("Serie_Nota_Fiscal_Receb"))->asString().trimmed();
    n.Nota_Fiscal_Receb = Campo("Nota_Fiscal_Receb");
    // Only the day is kept; the time of issue is dropped.
    n.Data_Emissao_NF_Receb = r.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"))->asDateTime().date();
    n.Valor_Total_NF_Receb = valor("Valor_Total_NF_Receb");
    n.ICMS_Valor_Total_Receb = valor("ICMS_Valor_Total_Receb");
    n.IPI_Valor_Total_Receb = valor("IPI_Valor_Total_Receb");
    n.Valor_Mercadoria_Retorno = Valor_Mercadoria_Retorno();
    n.ID_Entrada_Saida_Linha_Atual = freteJanEntrada(cdsCO_Recebimento_Item, -1);
    return n;
}

// ---- Freight ----

std::optional<vx::Decimal> TfrmCO_Recebimento::Calcular_Custo_Frete_Recebimento()
{
    // The leading :: selects the free function. Without it the name would resolve to this member,
    // which takes no argument.
    return ::Calcular_Custo_Frete_Recebimento(Campo("ID_Recebimento"));
}

std::optional<bool> TfrmCO_Recebimento::Verificar_Diferenca_Custo_Frete()
{
    // The result has three states: empty, false and true. Testing the optional itself only tells
    // whether there is an answer, so callers must also read the value.
    return ::Verificar_Diferenca_Custo_Frete(Campo("ID_Recebimento"));
}

std::optional<vx::Decimal> TfrmCO_Recebimento::Retornar_Diferenca_Custo_Frete_Vinculado()
{
    return ::Retornar_Diferenca_Custo_Frete_Vinculado(Campo("ID_Recebimento"));
}

bool TfrmCO_Recebimento::Verificar_Vinculo_Frete_Finalizado()
{
    return ::Verificar_Vinculo_Frete_Finalizado(Campo("ID_Recebimento"));
}

bool TfrmCO_Recebimento::Verificar_Custo_Frete_Alterado()
{
    // Needs the whole set of values and not just the ID, because the cost before and after the
    // edit exists only in the window's record.
    return ::Verificar_Custo_Frete_Alterado(Frete_Recebimento());
}

bool TfrmCO_Recebimento::Verificar_Limite_Custo_Frete()
{
    return ::Verificar_Limite_Custo_Frete(Frete_Recebimento());
}

bool TfrmCO_Recebimento::Verificar_Frete_Conhecimento_Transporte()
{
    return ::Verificar_Frete_Conhecimento_Transporte(Frete_Recebimento());
}

bool TfrmCO_Recebimento::Verificar_Calculo_Frete_Finalizacao()
{
    return ::Verificar_Calculo_Frete_Finalizacao(Frete_Recebimento());
}

// ---- Supplier NF-e ----

bool TfrmCO_Recebimento::Verificar_XML_NFe_Recebido()
{
    return ::Verificar_XML_NFe_Recebido(NFe_Recebimento());
}

bool TfrmCO_Recebimento::Verificar_NFe_com_Dois_CFOPs()
{
    return ::Verificar_NFe_com_Dois_CFOPs(NFe_Recebimento());
}

bool TfrmCO_Recebimento::Validar_Total_NF_com_XML()
{
    return ::Validar_Total_NF_com_XML(NFe_Recebimento());
}

bool TfrmCO_Recebimento::Validar_Impostos_NF_com_XML()
{
    return ::Validar_Impostos_NF_com_XML(NFe_Recebimento());
}

// ---- Actions ----

void TfrmCO_Recebimento::btnProcura_PlacaClick()
{
    const vx::DataSetState estado = cdsCO_Recebimento.state();
    if (estado != vx::DataSetState::Insert && estado != vx::DataSetState::Edit)
        return;
    // Must come before Frete_Recebimento() is called, so that what it stores in the record reaches
    // the search. A false result ends the click with nothing searched.
    if (!Gravar_Controle_Atual())
        return;
    const TPlaca_Recebimento escolha = Procurar_Placa_Recebimento(this, Frete_Recebimento());
    vx::ClientDataSet &r = cdsCO_Recebimento;
    vx::Field *entrada = r.fieldByName(QStringLiteral("ID_PT_Entrada_Saida"));
    switch (escolha.Resultado) {
    case TPlaca_Recebimento::Acao::Manter:
        return;
    case TPlaca_Recebimento::Acao::Escolhida:
        // Entry, plate text and carrier change together. The plate is written straight to the edit
        // control, while the other two go to the record.
        entrada->setAsInteger(escolha.ID_PT_Entrada_Saida);
        edtPlaca_Caminhao->setText(escolha.Placa.trimmed());
        r.fieldByName(QStringLiteral("ID_Transportadora"))->setAsInteger(escolha.ID_Transportadora);
        return;
    case TPlaca_Recebimento::Acao::Removida_com_Custo:
        // Clearing leaves the cost null, which Frete_Recebimento() then reads as a default
        // Decimal.
        r.fieldByName(QStringLiteral("Custo_Frete_NF_Receb"))->clear();
        r.fieldByName(QStringLiteral("ID_Transportadora"))->clear();
        // Continues on purpose: the entry and the plate must go in this case too. Plain Removida
        // starts below and so keeps the cost and the carrier.
        [[fallthrough]];
    case TPlaca_Recebimento::Acao::Removida:
        entrada->clear();
        edtPlaca_Caminhao->clear();
        return;
    }
}

void TfrmCO_Recebimento::btnNF_Vinculadas_FreteClick()
{
    if (cdsCO_Recebimento.isEmpty())
        return;
    // Until the links window is there, nothing changed that the refresh would pick up.
    const bool disponivel = vx::WindowRegistry::instance().has(QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete_Grid"));
    // Called whether or not the window is registered; only the refresh depends on that.
    Abrir_NF_Vinculadas_Frete(this, Campo("ID_Recebimento"));
    // Status() is read after the call returns, so it reflects the receipt as it then stands. With
    // the window registered but a status of 2, for example, the links open and nothing is
    // refreshed.
    if (disponivel && Status() == 1) {
        Atualizar_CFOPs();
        Atualizar_Totais();
    }
}
