#pragma once
// Text, number and date routines for fixed-width file fields, printed amounts and display
// texts: filling and cutting, replacing, removing accents, fixed-point number texts, date
// texts and the conversions of EDI field texts. Stateless. "Trimmed" below means leading
// and trailing blanks (the space character) removed. The amount in words is in
// Valor_por_Extenso.h.

#include "platform/format/Decimal.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// ---- Filling, cutting and repeating ----

// Trimmed; cut to Tamanho when longer, else blanks before it (right-aligned).
QString Preencher_Espacos_Esquerda(const QString& Texto, int Tamanho);
// Trimmed; cut to Tamanho when longer, else blanks after it (left-aligned).
QString Preencher_Espacos_Direita(const QString& Texto, int Tamanho);
// Trimmed; '0's before it up to Tamanho; an empty or wider text is never padded nor cut.
QString Preencher_Zeros_Esquerda(const QString& Texto, int Tamanho);
// Trailing blanks removed; cut to Tamanho, else '0's before it (Tipo "0", numeric field)
// or blanks after it (any other Tipo).
QString Formatar_Campo_Tamanho_Fixo(const QString& Texto, const QString& Tipo, int Tamanho);
// Fixed point with Decimais decimals and a '.' point (half away from zero), '0's before it
// up to Tamanho, never cut; a minus sign stays after the added zeros ("000-12.50").
QString Formatar_Valor_Zeros_Esquerda(const vx::Decimal& Valor, int Tamanho, int Decimais);
// The double is taken at its shortest decimal text first (1234.5 is exactly 1234.5).
QString Formatar_Valor_Zeros_Esquerda(double Valor, int Tamanho, int Decimais);

QString Gerar_Espacos(int Quantidade);
QString Replicar_Texto(int Quantidade, const QString& Texto);
QString Replicar_Caractere(QChar Caractere, int Quantidade);
QString Repetir_Caractere(QChar Caractere, int Quantidade);

// Positions count from 1. Tamanho >= 0: Tamanho characters from Inicio; Tamanho < 0: the
// -Tamanho characters ending at Inicio. A start below 1 counts as 1; the text end cuts.
QString Extrair_Subtexto(const QString& Texto, int Inicio, int Tamanho);

// ---- Replacing and removing ----

// Case-sensitive, left to right, the inserted text not searched again; an empty Procurar
// leaves Texto unchanged.
QString Substituir_Todas_Ocorrencias(const QString& Texto, const QString& Procurar,
                                     const QString& Substituir);
QString Substituir_Caractere(const QString& Texto, QChar Caractere, QChar Novo);
// Position (from 1) of the last Caractere in Texto; 0 when absent.
int Localizar_Ultimo_Caractere(QChar Caractere, const QString& Texto);
QString Remover_Espacos_a_Direita(const QString& Texto);
QString Remover_Quebras_de_Linha(const QString& Texto);
QString Substituir_Tabulacoes_por_Espaco(const QString& Texto);
// Same length: accented Latin-1 letters become plain letters, the few signs that plain
// files accept are kept, everything else becomes a blank.
QString Remover_Acentos(const QString& Texto);

// ---- Values and dates ----

// The trimmed text, or the integer 0 when it is empty (an empty reply compares as a number).
QVariant Converter_Texto_em_Variant(const QString& Texto);
QVariant Retornar_Valor_Condicional(bool Condicao, const QVariant& Valor_Verdadeiro,
                                    const QVariant& Valor_Falso);
// "ddmmyyyy"; the zero date (30/12/1899) or an unset date gives "00000000".
QString Formatar_Data_DDMMAAAA(const QDate& Data);
// Last day of Data's month, with Data's time of day.
QDateTime Retornar_Ultimo_Dia_do_Mes(const QDateTime& Data);
QDate Retornar_Ultimo_Dia_do_Mes(const QDate& Data);
// Whole days since 1 January divided by 7, plus 1 (1..53).
int Retornar_Semana_do_Ano(const QDate& Data);
// The month before as "mm/yyyy".
QString Retornar_Mes_Ano_Anterior(int Ano, int Mes);
// "hh:mm:ss"; the hours may have more than two digits.
QString Converter_Segundos_em_Horas(qint64 Segundos);
// Busy wait of more than Segundos seconds; processes no window messages.
void Aguardar_Segundos(int Segundos);

// ---- EDI field texts (Brazilian settings: decimal comma, day/month/year) ----
// Each gives 0 (the zero date) for a blank text and throws vx::ConvertError when the text
// is not a number / integer / date.

vx::Decimal Converter_Texto_em_Valor(const QString& Texto);
qint64 Converter_Texto_em_Inteiro(const QString& Texto);
QDateTime Converter_Texto_em_Data_Hora(const QString& Texto);
// The general text (decimal comma) of Valor when Valor <= 0, else of Valor / Divisor
// (Usar_Divisor) or Valor / 100 (two implied decimals).
QString Converter_Valor_Implicito_em_Texto(const vx::Decimal& Divisor, bool Usar_Divisor,
                                           const vx::Decimal& Valor);
// "yymmdd" -> "dd/mm/20yy"; empty when not 6 characters or "000000".
QString Converter_Data_AAMMDD(const QString& Texto);

// ---- The same routines under the names of the XML unit, and its own three ----

QString Trocar_Todas_Ocorrencias(const QString& Texto, const QString& Procurar,
                                 const QString& Substituir);
QString Completar_Zeros_Esquerda(const QString& Texto, int Tamanho);
QString Gerar_Brancos(int Quantidade);
QString Repetir_Texto(int Quantidade, const QString& Texto);
// Trimmed, blanks before (Esquerda) or after (Direita) it up to Tamanho; never cut.
QString Completar_Espacos_Esquerda(const QString& Texto, int Tamanho);
QString Completar_Espacos_Direita(const QString& Texto, int Tamanho);
// Trimmed and centred in Tamanho, the odd blank after it; never cut.
QString Centralizar_Texto(const QString& Texto, int Tamanho);
