#pragma once
// What the quotation window and the order item's calculation view share about the server's
// quotation pricing ("retornar_calculo_item_vd_cotacao"): the reply reader, the commission
// band of a profitability and the sensitivity grid of whole margins 0 to 19.

#include "platform/format/Decimal.h"

#include <QString>

#include <map>
#include <optional>

namespace vx {
class StringGrid;
}
class QColor;
class QVariant;
class QWidget;

// The reply of the calculation as the windows copy it.
struct Resposta_Calculo_Cotacao {
    bool Vazia = false; // the server answered nothing: the windows keep what they show
    QString Recusa;     // the server's refusal, or which element was missing: shown, nothing copied
    // The elements read, by name; an element present with an empty text is nullopt.
    std::map<QString, std::optional<vx::Decimal>> Valores;

    bool Copiar() const { return !Vazia && Recusa.isEmpty(); }
    bool Presente(const QString &Elemento) const { return Valores.count(Elemento) > 0; }
    std::optional<vx::Decimal> Valor(const QString &Elemento) const;
    vx::Decimal Valor_ou_Zero(const QString &Elemento) const { return Valor(Elemento).value_or(vx::Decimal()); }
};

// Sends the request to the sales module, loads a non-empty reply into the main window's shared
// reply document and reads it. Every element the windows always read must be present (with a
// number, "perc_extra_qualidade" also empty); "perc_extra_decapagem" too when Ler_Decapagem.
// A refusal or a missing element is shown to the user here.
Resposta_Calculo_Cotacao Enviar_Calculo_Cotacao(const QString &Comando, bool Ler_Decapagem);

// The commission of the company's band of the product group that holds the profitability
// (both ends included); 0 without a band.
vx::Decimal Comissao_da_Faixa_de_Lucratividade(const QString &Sentenca_Grupo_Produto, const vx::Decimal &Lucratividade);

// The sensitivity grids: a title grid "Margem %" / "Preço Cheio" and 20 rows of margin and
// full price (the unit cost plus the margin) formatted "0.00".
struct Grades_Sensibilidade {
    vx::StringGrid *sgTitulo = nullptr;
    vx::StringGrid *sgSensibilidade = nullptr;
};
Grades_Sensibilidade Criar_Grades_Sensibilidade(QWidget *Pai);
void Preencher_Grades_Sensibilidade(const Grades_Sensibilidade &Grades, const vx::Decimal &Custo_Unitario);

// A decimal property of a window opened by name (a number or a text with a full stop); empty or
// malformed reads as 0.
vx::Decimal Decimal_da_Propriedade(const QVariant &Valor);
// The background of an edit (the yellow of an empty quality extra).
void Colorir_Fundo_Edit(QWidget *Edit, const QColor &Cor);
