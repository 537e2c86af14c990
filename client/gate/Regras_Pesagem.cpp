/*
 * Decides what a weighing means for a gate entry, working only on the values passed in and never
 * on a dataset, a window or the server. A caller gathers the twelve weights in one structure, asks
 * which field is typed next, and later hands that field's name back so that the right comparison
 * gives the new status. The field names built here are what ties those two steps together. The
 * other functions turn the same net loads and their differences into text and a colour.
 */
#include "client/gate/Regras_Pesagem.h"

#include "client/shell/Rotinas_Texto.h"

#include "platform/format/Format.h"

#include <QStringList>

namespace {

// An empty weighing adds 0, so a net load can be computed while later weights are still to come.
vx::Decimal pesoOuZero(const std::optional<vx::Decimal> &Peso)
{
    return Peso.value_or(vx::Decimal());
}

// The zero is fixed text, so Numero must have a single digit: 2 gives "Processo_Entrada_Peso_02",
// but 10 would give "_010".
QString campoPesagem(const char *Prefixo, int Numero)
{
    return QString::fromLatin1(Prefixo) + QStringLiteral("_0") + QString::number(Numero);
}

// A weight of zero is as empty as a null one, so a field confirmed with 0 is offered again.
bool vazio(const std::optional<vx::Decimal> &Peso)
{
    return !Peso || Peso->isZero();
}

} // namespace

QString Campo_Pesagem_Entrada(int Numero) { return campoPesagem("Processo_Entrada_Peso", Numero); }
QString Campo_Pesagem_Saida(int Numero) { return campoPesagem("Processo_Saida_Peso", Numero); }
QString Campo_Pesagem_Verificacao(int Numero) { return campoPesagem("Verificacao_Peso", Numero); }

int Processos_de_Pesagem(int Qtde_de_Processos_de_Pesagem)
{
    return Qtde_de_Processos_de_Pesagem < 1 ? 1 : Qtde_de_Processos_de_Pesagem;
}

QString Proxima_Pesagem(const TPesagens_PT_Entrada_Saida &Pesagens, bool Tem_NFs_Entrada, const QString &Processo,
                        int Qtde_de_Processos_de_Pesagem)
{
    // With one process only weights 01 and 02 of a direction are looked at; 03 and 04 are skipped
    // even when empty. A direction must be full before the next one is tried: with 01 at 30.000
    // and 02 null the answer is the entry field 02, whatever the loading holds.
    const int porDirecao = Processos_de_Pesagem(Qtde_de_Processos_de_Pesagem) > 1 ? 4 : 2;
    if (Tem_NFs_Entrada)
        for (int i = 0; i < porDirecao; ++i)
            if (vazio(Pesagens.Entrada[i]))
                return Campo_Pesagem_Entrada(i + 1);
    if (Processo.trimmed() == QLatin1String("S"))
        for (int i = 0; i < porDirecao; ++i)
            if (vazio(Pesagens.Saida[i]))
                return Campo_Pesagem_Saida(i + 1);
    for (int i = 0; i < 4; ++i)
        if (vazio(Pesagens.Verificacao[i]))
            return Campo_Pesagem_Verificacao(i + 1);
    return {};
}

vx::Decimal Peso_Liquido_Descarga(const TPesagens_PT_Entrada_Saida &P)
{
    return pesoOuZero(P.Entrada[0]) + pesoOuZero(P.Entrada[2]) - (pesoOuZero(P.Entrada[1]) + pesoOuZero(P.Entrada[3]));
}

vx::Decimal Peso_Liquido_Carregamento(const TPesagens_PT_Entrada_Saida &P)
{
    return pesoOuZero(P.Saida[1]) + pesoOuZero(P.Saida[3]) - (pesoOuZero(P.Saida[0]) + pesoOuZero(P.Saida[2]));
}

bool Pesos_Diferentes(const vx::Decimal &A, const vx::Decimal &B)
{
    // Both sides are rounded before they are compared: 10.0004 and 10.0001 both become 10.000 and
    // are equal, while 10.001 and 10.000 differ.
    return A.round(3, vx::Rounding::HalfEven) != B.round(3, vx::Rounding::HalfEven);
}

int Status_Pela_Pesagem(const QString &Campo_Pesagem, const TPesagens_PT_Entrada_Saida &Pesagens, const QString &Processo,
                        int Qtde_de_Processos_de_Pesagem, const vx::Decimal &Total_NFs_Entrada,
                        const vx::Decimal &Peso_Bruto_Carregado, int Status_Atual)
{
    const bool umProcesso = Processos_de_Pesagem(Qtde_de_Processos_de_Pesagem) == 1;
    const bool descarga = Processo.trimmed() == QLatin1String("E");
    const auto descargaConfere = [&] { return Pesos_Diferentes(Peso_Liquido_Descarga(Pesagens), Total_NFs_Entrada) ? 3 : 4; };
    // A loading that matches must still pass the unloading comparison. With no incoming weights
    // and a zero invoice total that is 0 against 0, which gives 4.
    const auto carregamentoConfere = [&] {
        return Pesos_Diferentes(Peso_Liquido_Carregamento(Pesagens), Peso_Bruto_Carregado) ? 3 : descargaConfere();
    };
    // For a type with more than one process weight 02 is only half way, so it falls through to
    // Status_Atual and weight 04 decides.
    if (Campo_Pesagem == Campo_Pesagem_Entrada(2) && umProcesso && descarga)
        return descargaConfere();
    if (Campo_Pesagem == Campo_Pesagem_Entrada(4) && descarga)
        return descargaConfere();
    if (Campo_Pesagem == Campo_Pesagem_Saida(2) && umProcesso)
        return carregamentoConfere();
    if (Campo_Pesagem == Campo_Pesagem_Saida(4))
        return carregamentoConfere();
    return Status_Atual;
}

bool NF_Saida_Conta_Como_Carregada(const QString &Identificador_CFOP, int ID_Lote, int ID_Grupo_Produto)
{
    // The second list is part of the first. The codes found only in the first (122, 118, 922)
    // never count; a code in neither, an empty one included, always does. So 902 counts with lot
    // 15 and group 2, but not with lot 0.
    static const QStringList naoCarregadas = {QStringLiteral("122"), QStringLiteral("118"), QStringLiteral("922"), QStringLiteral("902"),
                                              QStringLiteral("925"), QStringLiteral("949"), QStringLiteral("903")};
    static const QStringList remessas = {QStringLiteral("902"), QStringLiteral("925"), QStringLiteral("949"), QStringLiteral("903")};
    const QString cfop = Identificador_CFOP.trimmed();
    if (!naoCarregadas.contains(cfop))
        return true;
    return remessas.contains(cfop) && ID_Lote > 0 && ID_Grupo_Produto != 6;
}

QString Texto_Total_Pesagem(const vx::Decimal &Total)
{
    return Completar_Espacos_Esquerda(vx::formatFloat(QStringLiteral("0.000"), Total), 12);
}

QString Texto_Diferenca_Pesagem(const vx::Decimal &Diferenca)
{
    return QStringLiteral("Diferença: ") + Texto_Total_Pesagem(Diferenca);
}

QString Legenda_Diferenca_Pesagem(const vx::Decimal &Diferenca)
{
    return QStringLiteral("Diferença Peso Notas Fiscais x Pesagem Física = ") + vx::formatFloat(QStringLiteral("0.000"), Diferenca)
           + QStringLiteral(" TON");
}

TCor_Diferenca_Pesagem Cor_Diferenca_Pesagem(bool Carregamento, const vx::Decimal &Diferenca)
{
    // The sign is taken after rounding, so a difference of 0.0004 keeps the default colour, in
    // line with Pesos_Diferentes.
    const int sinal = Diferenca.round(3, vx::Rounding::HalfEven).sign();
    if (Carregamento)
        return sinal != 0 ? TCor_Diferenca_Pesagem::Vermelho : TCor_Diferenca_Pesagem::Padrao;
    if (sinal > 0)
        return TCor_Diferenca_Pesagem::Destaque;
    return sinal < 0 ? TCor_Diferenca_Pesagem::Vermelho : TCor_Diferenca_Pesagem::Padrao;
}
