// A goods receipt's freight: its two server commands, the truck search and the rules of the
// edit and of the finalisation.

#include "client/purchasing/Recebimento_Frete.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QVariant>

namespace {

// Edits the freight cost of a finalised receipt within the computed cost plus or minus 2,00.
constexpr int kFreteRec_Custo_Limitado = 137;

// The decimal the reply's child holds (0 when the reply is empty); nullopt after showing the
// server's refusal.
std::optional<vx::Decimal> freteRecValor(const Resposta_Comando &Resposta, const QString &Filho)
{
    if (!Resposta.Aceito()) {
        vx::information(Resposta.Recusa);
        return std::nullopt;
    }
    // Reached only for an accepted reply. A missing child has empty text, so it ends in the same
    // default as an empty reply.
    return vx::strToDecimalDef(Resposta.Xml.documentElement().firstChildElement(Filho).text().trimmed());
}

// Returns the whole reply and not just the number, because Verificar_Diferenca_Custo_Frete also
// needs the raw text to tell an empty reply from a difference of 0.
Resposta_Comando freteRecDiferenca(int ID_Recebimento)
{
    return Executar_Comando(Enviar_Comando_SCO, QStringLiteral("<calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido>")
                                                    + Elemento_Comando("id_recebimento", ID_Recebimento)
                                                    + QStringLiteral("</calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido>"));
}

} // namespace

// The company sent is the one current in the main window, not one taken from the receipt. The
// reply carries the cost in a child that has the command's own name.
std::optional<vx::Decimal> Calcular_Custo_Frete_Recebimento(int ID_Recebimento)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("calcular_co_recebimento_custo_frete"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_recebimento"), QString::number(ID_Recebimento));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    return freteRecValor(Executar_Comando(Enviar_Comando_SCO, comando), QStringLiteral("calcular_co_recebimento_custo_frete"));
}

std::optional<bool> Verificar_Diferenca_Custo_Frete(int ID_Recebimento)
{
    const Resposta_Comando r = freteRecDiferenca(ID_Recebimento);
    const std::optional<vx::Decimal> diferenca = freteRecValor(r, QStringLiteral("diferenca_custo_frete"));
    if (!diferenca)
        return std::nullopt;
    // An empty reply would be read as 0 and pass for agreement, so its text is tested apart and
    // counts as a difference. Any nonzero value counts too, whatever its sign.
    return r.Texto.trimmed().isEmpty() || diferenca->sign() != 0;
}

std::optional<vx::Decimal> Retornar_Diferenca_Custo_Frete_Vinculado(int ID_Recebimento)
{
    // Min picks the lowest id when several finalised bills are linked. In the link table
    // ID_Recebimento is the freight bill and ID_NF_de_Recebimento the receipt it pays, so the
    // argument filters the second. Text that is no number becomes 0 and means no bill.
    const int conhecimento =
        Select_Generico_Valor_SCO(QStringLiteral("Select Min(V.ID_Recebimento)  From CO_Recebimento_Vinculo_Frete V, CO_Recebimento R"
                                                 "  Where R.ID_Recebimento = V.ID_Recebimento    and R.ID_Status_Recebimento = 2"
                                                 "    and V.ID_NF_de_Recebimento = %1")
                                      .arg(vx::sqlNumber(ID_Recebimento)))
            .trimmed()
            .toInt();
    if (conhecimento <= 0)
        return vx::Decimal();
    const std::optional<vx::Decimal> diferenca = freteRecValor(freteRecDiferenca(conhecimento), QStringLiteral("diferenca_custo_frete"));
    if (!diferenca)
        return std::nullopt;
    // The sign turns the bill's difference into an allowance: -15 from the server lets the cost
    // drop by 15, while +5 gives -5, which is below any drop and so refuses it.
    return -*diferenca;
}

bool Verificar_Vinculo_Frete_Finalizado(int ID_Recebimento)
{
    // Uses the same join and status as Retornar_Diferenca_Custo_Frete_Vinculado; keep the two
    // conditions alike, since Verificar_Custo_Frete_Alterado asks this one to decide whether the
    // other's answer applies.
    return Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Vinculo_Frete V, CO_Recebimento R"
                                                    "  Where R.ID_Recebimento = V.ID_Recebimento    and R.ID_Status_Recebimento = 2"
                                                    "    and V.ID_NF_de_Recebimento = %1")
                                         .arg(vx::sqlNumber(ID_Recebimento)))
               .trimmed()
               .toInt()
           > 0;
}

TPlaca_Recebimento Procurar_Placa_Recebimento(QWidget *Dono, const TRecebimento_Frete &R)
{
    TPlaca_Recebimento escolha;
    // The search window is reached by name and exchanges values through dynamic properties, so the
    // property names must match those it uses. The first callback fills in the filter and the
    // second copies the choice; the code after the call reads escolha at once and relies on that
    // copy being done.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_PT_Entrada_Saida"), Dono,
        [&](QWidget &w) {
            w.setProperty("Processo_de_Descarga", true);
            w.setProperty("Filtrar_PT_Entradas_Saidas_Para_o_Recebimento", true);
            w.setProperty("ID_Terceiro_Atual", R.ID_Terceiro);
            w.setProperty("Serie_Nota_Fiscal_Receb_Atual", R.Serie_Nota_Fiscal_Receb);
            w.setProperty("Nota_Fiscal_Receb_Atual", R.Nota_Fiscal_Receb);
        },
        [&](QWidget &w) {
            escolha.ID_PT_Entrada_Saida = w.property("ID_PT_Entrada_Saida").toInt();
            escolha.Placa = w.property("Placa").toString();
        });
    if (escolha.ID_PT_Entrada_Saida > 0) {
        escolha.Resultado = TPlaca_Recebimento::Acao::Escolhida;
        escolha.ID_Transportadora = Retornar_Transportadora_Entrada_Saida(escolha.ID_PT_Entrada_Saida);
        return escolha;
    }
    // Drops a plate that may have been copied without a gate entry id. A cost of 0 then gives
    // Removida with no question; a cost of 80 asks, and a no leaves Manter, the default, so the
    // receipt keeps its truck.
    escolha = {};
    if (R.Custo_Frete_NF_Receb.sign() <= 0)
        escolha.Resultado = TPlaca_Recebimento::Acao::Removida;
    else if (vx::confirm(QStringLiteral("Remover a placa do caminhão irá zerar o Valor do Custo de Frete, Confirma?")))
        escolha.Resultado = TPlaca_Recebimento::Acao::Removida_com_Custo;
    return escolha;
}

void Abrir_NF_Vinculadas_Frete(QWidget *Dono, int ID_Recebimento)
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete_Grid"), Dono,
                                        [&](QWidget &w) { w.setProperty("ID_Recebimento", ID_Recebimento); });
}

bool Verificar_Custo_Frete_Alterado(const TRecebimento_Frete &R)
{
    // A cost of 0 skips both tests, so a cost can be cleared without a gate entry or with the
    // issuer paying. The drop rule further down still applies to it.
    if (R.Custo_Frete_NF_Receb.sign() > 0) {
        if (R.ID_PT_Entrada_Saida <= 0) {
            vx::information(QStringLiteral("Impossível informar Custo do Frete para um Recebimento que não possua Placa de Caminhão informado!"));
            return false;
        }
        if (R.ID_Responsavel_Frete == 1) {
            vx::information(QStringLiteral("Não é possível lançar o Custo do Frete para uma NF cuja responsabilidade do frete pertence ao Emitente!"));
            return false;
        }
    }
    // The link is tested first because without a finalised bill the allowance is 0, which would
    // refuse every reduction. With an allowance of 15, going from 100 to 85 passes (15 is not
    // below 15) and going to 80 is refused (15 is below 20). An unchanged or higher cost asks the
    // server nothing.
    if (R.Custo_Frete_NF_Receb < R.Custo_Frete_Anterior && Verificar_Vinculo_Frete_Finalizado(R.ID_Recebimento)) {
        const std::optional<vx::Decimal> permitido = Retornar_Diferenca_Custo_Frete_Vinculado(R.ID_Recebimento);
        if (!permitido)
            return false;
        if (*permitido < R.Custo_Frete_Anterior - R.Custo_Frete_NF_Receb) {
            vx::information(QStringLiteral("Este Custo de Frete não pode ser rebaixado!!!"));
            return false;
        }
    }
    return true;
}

bool Verificar_Limite_Custo_Frete(const TRecebimento_Frete &R)
{
    // Users without this behaviour pass here before the server is asked for the computed cost.
    if (!frmMain->Verificar_Comportamento_Entidade(kFreteRec_Custo_Limitado, false))
        return true;
    const std::optional<vx::Decimal> calculado = Calcular_Custo_Frete_Recebimento(R.ID_Recebimento);
    if (!calculado)
        return false;
    // The entered cost is rounded to cents before the comparison, the computed one is not. Both
    // bounds are included: a computed 150.00 accepts 148.00 to 152.00 and refuses 152.01.
    const vx::Decimal informado = R.Custo_Frete_NF_Receb.round(2);
    const vx::Decimal limite(2);
    if (informado > *calculado + limite || informado < *calculado - limite) {
        vx::information(QStringLiteral("Valor do Custo do Frete está fora do limite permitido!"));
        return false;
    }
    return true;
}

bool Verificar_Frete_Conhecimento_Transporte(const TRecebimento_Frete &R)
{
    // Skips two characters and compares the next three, so 1.352 and 2.352 both match whatever
    // their first digit. In a longer text only the first code is looked at. Other species and
    // codes pass without a query.
    if ((R.ID_Especie != 4 && R.ID_Especie != 57) || R.CFOPS_NF_Receb.mid(2, 3) != QLatin1String("352"))
        return true;
    // Here the receipt is the freight bill itself, so the filter is on ID_Recebimento, and its
    // status does not matter. Links are counted before values are compared, so that a bill without
    // links gets its own message.
    if (Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Vinculo_Frete  Where ID_Recebimento = %1")
                                      .arg(vx::sqlNumber(R.ID_Recebimento)))
            .trimmed()
            .toInt()
        == 0) {
        vx::information(QStringLiteral("É Obrigatório informar as NF´s de Frete para finalizar o Recebimento"));
        return false;
    }
    const std::optional<bool> difere = Verificar_Diferenca_Custo_Frete(R.ID_Recebimento);
    // The server's refusal has been shown by then, so the finalisation stops without a second
    // message.
    if (!difere)
        return false;
    if (*difere) {
        vx::information(QStringLiteral("O Valor do Conhecimento de Transporte não condiz com o Valor Total de Custo do Frete lançado nas NFs "
                                       "vinculadas de Faturamento e/ou Recebimento!"));
        return false;
    }
    return true;
}

bool Verificar_Calculo_Frete_Finalizacao(const TRecebimento_Frete &R)
{
    // Without a carrier the charge type is taken as 2, which is not the 1 tested below, so such a
    // receipt passes. A carrier that is not found gives 0 and passes as well.
    const int cobranca = R.ID_Transportadora > 0
                             ? Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(ID_Tipo_Cobranca_Transporte, 0)  From PG_Transportadora"
                                                                        "  Where ID_Transportadora = %1")
                                                             .arg(vx::sqlNumber(R.ID_Transportadora)))
                                   .trimmed()
                                   .toInt()
                             : 2;
    // The check goes on only when all three hold: no cost, responsible 2 and charge type 1. One of
    // them failing is enough to pass.
    if (R.Custo_Frete_NF_Receb.sign() > 0 || R.ID_Responsavel_Frete != 2 || cobranca != 1)
        return true;
    const int transporte = Select_Generico_Valor_SCO(QStringLiteral("Select IsNull(ID_Entrada_Saida_Transporte, 0)  From PG_Entrada_Saida"
                                                                    "  Where ID_Empresa = %1    and ID_Entrada_Saida = %2")
                                                         .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(R.ID_Entrada_Saida_Primeira_Linha)))
                               .trimmed()
                               .toInt();
    // A missing row and an unset transport type both read as 0. An entry type that names itself is
    // refused too: for first-line type 30, a transport type of 0 or 30 stops the finalisation and
    // 31 lets it go on.
    if (transporte == 0 || transporte == R.ID_Entrada_Saida_Primeira_Linha) {
        vx::information(QStringLiteral("Recebimento não pode ser finalizado, não foi possível Calcular o Valor do Frete para a transportadora "
                                       "selecionada!!!"));
        return false;
    }
    return true;
}
