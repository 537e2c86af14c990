#pragma once
// The freight of a goods receipt as the receipt window keeps it, as routines of the receipt's
// values: the freight cost the server computes for it, the difference of a freight bill over
// the documents it pays, the truck chosen from the gate entries, the rules a changed freight
// cost meets when an edit is confirmed, and the freight checks of the finalisation. Messages
// and questions go through the messages service. A server's refusal of a freight command is
// shown and the action stops (nullopt), so that it is never read as a computed 0.

#include "platform/format/Decimal.h"

#include <QString>

#include <optional>

class QWidget;

// The receipt's freight values.
struct TRecebimento_Frete {
    int ID_Recebimento = 0;
    int ID_Terceiro = 0;
    QString Serie_Nota_Fiscal_Receb;
    int Nota_Fiscal_Receb = 0;
    int ID_Especie = 0;
    QString CFOPS_NF_Receb;
    int ID_PT_Entrada_Saida = 0;
    int ID_Transportadora = 0;
    int ID_Responsavel_Frete = 0; // 1 the issuer, 2 the receiving company
    vx::Decimal Custo_Frete_Anterior; // the cost when the edit began
    vx::Decimal Custo_Frete_NF_Receb; // the cost now (null as 0)
    int ID_Entrada_Saida_Primeira_Linha = 0;
};

// "calcular_co_recebimento_custo_frete": the computed cost, 0 on an empty reply.
std::optional<vx::Decimal> Calcular_Custo_Frete_Recebimento(int ID_Recebimento);
// A freight bill whose value differs from its documents' freight costs (also on an empty reply).
std::optional<bool> Verificar_Diferenca_Custo_Frete(int ID_Recebimento);
// The difference of the first finalised freight bill linked to the receipt, its sign changed:
// how much the receipt's cost may drop (0 on an empty reply or without such a bill).
std::optional<vx::Decimal> Retornar_Diferenca_Custo_Frete_Vinculado(int ID_Recebimento);
// The receipt is paid by at least one finalised freight bill.
bool Verificar_Vinculo_Frete_Finalizado(int ID_Recebimento);

// What the truck search leaves in the receipt (btnProcura_PlacaClick).
struct TPlaca_Recebimento {
    enum class Acao { Manter, Escolhida, Removida, Removida_com_Custo };
    Acao Resultado = Acao::Manter;
    int ID_PT_Entrada_Saida = 0; // Escolhida: the gate entry, its plate and its truck's carrier
    QString Placa;
    int ID_Transportadora = 0;
};
// Opens the unloading entries for the receipt's supplier and invoice; nothing chosen clears the
// gate entry and plate, and with a freight cost asks first and then clears the cost and the
// carrier too.
TPlaca_Recebimento Procurar_Placa_Recebimento(QWidget *Dono, const TRecebimento_Frete &Recebimento);

// The freight links of a freight bill (species 4 and 57): TfrmCO_Recebimento_Vinculo_Frete_Grid,
// opened by name on the receipt. The caller refreshes the receipt's CFOPs and totals afterwards
// when it is in status 1.
void Abrir_NF_Vinculadas_Frete(QWidget *Dono, int ID_Recebimento);

// The freight rules of a confirmed edit before the invoice-total rule: a cost needs a gate
// entry and the receiver paying the freight, and may drop only as far as the linked freight
// bill allows.
bool Verificar_Custo_Frete_Alterado(const TRecebimento_Frete &Recebimento);
// With behaviour 137, the cost lies within 2,00 of the computed cost.
bool Verificar_Limite_Custo_Frete(const TRecebimento_Frete &Recebimento);

// Finalisation: a transport document of CFOP 352 has its freight links, and its value agrees
// with their freight costs.
bool Verificar_Frete_Conhecimento_Transporte(const TRecebimento_Frete &Recebimento);
// Finalisation: the freight of a receipt without a cost, paid by the receiver through a carrier
// that charges by the table (type 1), can be computed for its first line's entry type.
bool Verificar_Calculo_Frete_Finalizacao(const TRecebimento_Frete &Recebimento);
