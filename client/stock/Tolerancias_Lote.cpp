/*
 * Decides whether a lot's thickness, width and length stay close enough to reference values, and
 * tells the user which one does not. Verificar_Tolerancias_Lote compares them in that order and
 * gives back the first failure; Conferir_Tolerancias_Lote turns the result into a message, a focus
 * change and a yes or no. Nothing is kept between calls.
 */
#include "client/stock/Tolerancias_Lote.h"

#include "client/shell/Consultas.h"

#include "platform/widgets/Dialogs.h"

#include <QWidget>

namespace {

bool dentroDaToleranciaLote(const vx::Decimal &valor, const vx::Decimal &referencia, const vx::Decimal &tolerancia)
{
    return valor >= referencia - tolerancia && valor <= referencia + tolerancia;
}

} // namespace

Medida_Fora_da_Tolerancia Verificar_Tolerancias_Lote(const vx::Decimal &Espessura, const vx::Decimal &Largura,
                                                     const vx::Decimal &Comprimento, const vx::Decimal &Espessura_Referencia,
                                                     const vx::Decimal &Largura_Referencia,
                                                     const vx::Decimal &Comprimento_Referencia, int ID_Produto)
{
    if (!dentroDaToleranciaLote(Espessura, Espessura_Referencia, vx::Decimal::fromString(u"0.04")))
        return Medida_Fora_da_Tolerancia::Espessura;
    if (!dentroDaToleranciaLote(Largura, Largura_Referencia, vx::Decimal(5))) {
        // The subgroup lookup stands last in the && chain, so it runs only for a width already
        // outside 505 to 515 against a reference of exactly 510. With subgroup 1 or 2 a width of
        // 502 then passes, while 500 is still refused because the comparison is strict.
        const bool tiraDe510 = Largura_Referencia == vx::Decimal(510) && Largura > vx::Decimal(500) && [ID_Produto] {
            const int subgrupo = Retornar_SubGrupo_Produto(ID_Produto);
            return subgrupo == 1 || subgrupo == 2;
        }();
        if (!tiraDe510)
            return Medida_Fora_da_Tolerancia::Largura;
    }
    if (!dentroDaToleranciaLote(Comprimento, Comprimento_Referencia, vx::Decimal(50)))
        return Medida_Fora_da_Tolerancia::Comprimento;
    return Medida_Fora_da_Tolerancia::Nenhuma;
}

bool Conferir_Tolerancias_Lote(const vx::Decimal &Espessura, const vx::Decimal &Largura, const vx::Decimal &Comprimento,
                               const vx::Decimal &Espessura_Referencia, const vx::Decimal &Largura_Referencia,
                               const vx::Decimal &Comprimento_Referencia, int ID_Produto, QWidget *edtEspessura,
                               QWidget *edtLargura, QWidget *edtComprimento)
{
    // Only the first failing measure is reported; a second one shows up on the next try. The edit
    // of the failing measure must not be null.
    switch (Verificar_Tolerancias_Lote(Espessura, Largura, Comprimento, Espessura_Referencia, Largura_Referencia,
                                       Comprimento_Referencia, ID_Produto)) {
    case Medida_Fora_da_Tolerancia::Nenhuma:
        return true;
    case Medida_Fora_da_Tolerancia::Espessura:
        vx::information(QStringLiteral("Espessura não permitida!"));
        edtEspessura->setFocus();
        break;
    case Medida_Fora_da_Tolerancia::Largura:
        vx::information(QStringLiteral("Largura não permitida"));
        edtLargura->setFocus();
        break;
    case Medida_Fora_da_Tolerancia::Comprimento:
        vx::information(QStringLiteral("Comprimento não permitido!"));
        edtComprimento->setFocus();
        break;
    }
    return false;
}
