#pragma once
// The tolerance of a lot's dimensions against its reference (the product's nominal values or
// the lot's values as loaded), shared by the lot register and the lot change: thickness
// within 0.04, width within 5 (strips of subgroups 1 and 2 cut from a 510 reference: any
// width above 500), length within 50, in millimetres.

#include "platform/format/Decimal.h"

#include <QString>

enum class Medida_Fora_da_Tolerancia { Nenhuma, Espessura, Largura, Comprimento };

// The first dimension out of tolerance; the product's subgroup is read only for the 510 rule.
Medida_Fora_da_Tolerancia Verificar_Tolerancias_Lote(const vx::Decimal &Espessura, const vx::Decimal &Largura,
                                                     const vx::Decimal &Comprimento, const vx::Decimal &Espessura_Referencia,
                                                     const vx::Decimal &Largura_Referencia,
                                                     const vx::Decimal &Comprimento_Referencia, int ID_Produto);

class QWidget;

// Verificar_Tolerancias_Lote, and for a dimension out of tolerance its message ("Espessura não
// permitida!", "Largura não permitida", "Comprimento não permitido!") with the focus moved to
// its edit; false then.
bool Conferir_Tolerancias_Lote(const vx::Decimal &Espessura, const vx::Decimal &Largura, const vx::Decimal &Comprimento,
                               const vx::Decimal &Espessura_Referencia, const vx::Decimal &Largura_Referencia,
                               const vx::Decimal &Comprimento_Referencia, int ID_Produto, QWidget *edtEspessura,
                               QWidget *edtLargura, QWidget *edtComprimento);
