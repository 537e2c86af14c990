#pragma once
// The amount in upper-case Portuguese words printed on duplicates and on the opening and
// closing terms of the tax books, laid out in fixed-width lines ending in fill characters.

#include "platform/format/Decimal.h"

#include <QChar>
#include <QString>
#include <QStringList>

// Moeda: 1 cruzeiro, 2 dollar, 3 real, 4 no currency (a count); 0 leaves Linhas untouched.
enum Moeda_Extenso { Moeda_Nenhuma = 0, Moeda_Cruzeiro = 1, Moeda_Dolar = 2, Moeda_Real = 3,
                     Moeda_Sem_Moeda = 4 };

// Fills Linhas[0 .. Qtde_Linhas-1] (growing the list when shorter) with Prefixo, the words of
// Valor and Sufixo, each line Tamanho_Linha characters long. Valor goes from 0.00 to
// 999,999,999.99 (rounded to cents); a negative value or one of a thousand million or more
// throws vx::ConvertError instead of printing wrong words.
void Gerar_Valor_por_Extenso(QStringList& Linhas, const QString& Prefixo, const vx::Decimal& Valor,
                             const QString& Sufixo, int Qtde_Linhas, int Tamanho_Linha,
                             QChar Preenchimento, int Moeda);
void Gerar_Valor_por_Extenso(QStringList& Linhas, const QString& Prefixo, double Valor,
                             const QString& Sufixo, int Qtde_Linhas, int Tamanho_Linha,
                             QChar Preenchimento, int Moeda);

// Appends the words of one three-digit group and its scale word to the generator's working
// text (Tipo 1 millions, 2 thousands, 3 units with the currency, 4 cents). Meant for
// Gerar_Valor_por_Extenso, which sets the working text and the groups up first.
void Gerar_Extenso_do_Grupo(const QString& Grupo, int Tipo);

// The generator's working text after the last Gerar_Valor_por_Extenso: the words before
// they are justified into lines.
QString Texto_Extenso_Gerado();

// Exactly Qtde_Linhas x Tamanho_Linha characters: fixed slices of Texto, each widened at its
// blanks to the full width when that needs 20 blanks or fewer and it does not end in '.',
// joined, trailing blanks dropped and the rest filled with Preenchimento.
QString Justificar_Texto_em_Linhas(const QString& Texto, int Qtde_Linhas, int Tamanho_Linha,
                                   QChar Preenchimento);
