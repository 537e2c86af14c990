#pragma once
// The gate's weighing rules, as functions of a gate entry's values so that they are tested
// without the window: which weighing is typed next, the status the last weighing of a process
// gives the entry, the net loads, which outgoing invoices count as loaded, and the texts and
// colour of the difference between the documents and the scale. Weights are tonnes.

#include "platform/format/Decimal.h"

#include <QString>

#include <array>
#include <optional>

// The twelve weighings of an entry; an empty one is nullopt (and counts as 0 in sums).
struct TPesagens_PT_Entrada_Saida {
    std::array<std::optional<vx::Decimal>, 4> Entrada;     // unloading: 01, 03 gross; 02, 04 tare
    std::array<std::optional<vx::Decimal>, 4> Saida;       // loading: 01, 03 tare; 02, 04 gross
    std::array<std::optional<vx::Decimal>, 4> Verificacao; // never compared
};

// The weighing fields in the order they are typed, per group ("Processo_Entrada_Peso_01", ...).
QString Campo_Pesagem_Entrada(int Numero);
QString Campo_Pesagem_Saida(int Numero);
QString Campo_Pesagem_Verificacao(int Numero);

// The number of weighing processes a truck type is weighed with: a type that has none (0 or
// empty) weighs and compares as a one-process type, so that its trucks never leave unchecked.
int Processos_de_Pesagem(int Qtde_de_Processos_de_Pesagem);

// The first empty weighing, in typing order: the unloading ones only when the entry has
// incoming invoices, the loading ones only for a loading process ("S"), two per direction for
// a one-process type and four otherwise, then the four verifications. Empty when all are typed.
QString Proxima_Pesagem(const TPesagens_PT_Entrada_Saida &Pesagens, bool Tem_NFs_Entrada, const QString &Processo,
                        int Qtde_de_Processos_de_Pesagem);

// (P01 + P03) - (P02 + P04) and (S02 + S04) - (S01 + S03).
vx::Decimal Peso_Liquido_Descarga(const TPesagens_PT_Entrada_Saida &Pesagens);
vx::Decimal Peso_Liquido_Carregamento(const TPesagens_PT_Entrada_Saida &Pesagens);

// Whether two weights differ at three decimals (one kilogram), without tolerance.
bool Pesos_Diferentes(const vx::Decimal &A, const vx::Decimal &B);

// The status after the weighing of Campo_Pesagem (the one Proxima_Pesagem chose) is confirmed:
// the last weighing of a process compares the weighed net load with the documents (the
// incoming invoices' total for an unloading, the truck loadings' gross weight for a loading,
// then the unloading as well): 3 when they differ, else 4. Any other weighing keeps Status_Atual.
int Status_Pela_Pesagem(const QString &Campo_Pesagem, const TPesagens_PT_Entrada_Saida &Pesagens, const QString &Processo,
                        int Qtde_de_Processos_de_Pesagem, const vx::Decimal &Total_NFs_Entrada,
                        const vx::Decimal &Peso_Bruto_Carregado, int Status_Atual);

// Whether an outgoing invoice row counts as physically loaded, from the operation CFOP, the
// lot and the product group of its invoice's item: operations of goods that do not leave on
// this truck never count; remittances count only for a lot that is not scrap (group 6).
bool NF_Saida_Conta_Como_Carregada(const QString &Identificador_CFOP, int ID_Lote, int ID_Grupo_Produto);

// "Diferença: " and the weight, and a total alone, each right-aligned in 12 characters.
QString Texto_Diferenca_Pesagem(const vx::Decimal &Diferenca);
QString Texto_Total_Pesagem(const vx::Decimal &Total);

// The caption and colour of the difference between the weighed load and the invoices: an
// unloading surplus is highlighted, a shortfall red; a loading is red for any difference.
enum class TCor_Diferenca_Pesagem { Padrao, Destaque, Vermelho };
QString Legenda_Diferenca_Pesagem(const vx::Decimal &Diferenca);
TCor_Diferenca_Pesagem Cor_Diferenca_Pesagem(bool Carregamento, const vx::Decimal &Diferenca);
