#pragma once
// What the RND readers share: the fields of a record line, the forms values are sent in, the
// quantity divisor, the command envelope and its reply, and the numbering of observations.

#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <stdexcept>

// A run that cannot go on (a refused command, a layout value the reader cannot use); what()
// is the text for the user.
class Erro_EDI : public std::runtime_error {
public:
    explicit Erro_EDI(const QString &Mensagem);
};

// ---- The line loop

// Reads the file's lines in order, the last one included even without its line end, each kept
// in Linha_Atual and handed to the reader of its record type (positions 1-3); other types are
// skipped. A file that cannot be read throws.
void Ler_Arquivo_RND(const QString &Arquivo, QString &Linha_Atual, const QHash<QString, std::function<void()>> &Leitores);

// ---- Fields of a line, by 1-based inclusive positions (past the end of a short line: empty)

QString Campo_RND(const QString &Linha, int Inicio, int Fim);           // as it stands
QString Campo_RND_Aparado(const QString &Linha, int Inicio, int Fim);   // trimmed
qint64 Campo_RND_Inteiro(const QString &Linha, int Inicio, int Fim);    // blank: 0
vx::Decimal Campo_RND_Valor(const QString &Linha, int Inicio, int Fim); // digits without a point; blank: 0
// YYMMDD in the 2000s; blank, "000000" or not six characters: the zero date. An impossible
// day or month throws vx::ConvertError.
QDateTime Campo_RND_Data(const QString &Linha, int Inicio, int Fim);

// ---- Forms of the values sent

// "dd/mm/yyyy" (the time after a blank when not midnight); the zero date is "30/12/1899".
QString Texto_Data_RND(const QDateTime &Data);
// 0 or less as it is; above 0 divided by Divisor; general form with a decimal comma.
QString Texto_Quantidade_RND(const vx::Decimal &Valor, qint64 Divisor);

// An amount: 0 or less as it is; above 0 with two implied decimals; decimal comma.
QString Texto_Valor_RND(const vx::Decimal &Valor);
// An invoice date: "dd/mm/yyyy", never a time; the zero date is "30/12/1899".
QString Texto_Data_Curta_RND(const QDateTime &Data);
// "HHMM" as "HH:MM:00"; a blank field is empty.
QString Formatar_Hora_HHMM(const QString &Hora);

// Decimals digit 0..6 gives 1..1000000; any other leaves Divisor as it was and answers false.
bool Calcular_Divisor_de_Quantidade(qint64 Casas_Decimais, qint64 &Divisor);
// The same for the record Registro that gives the decimals; a digit the layout does not know
// would scale by another record's divisor, or divide by zero: it ends the run.
void Definir_Divisor_de_Quantidade(qint64 Casas_Decimais, qint64 &Divisor, const QString &Registro);
// A quantity of the record Linha by the divisor Registro_das_Casas set; before that record
// there are no decimals to read it with, and a quantity above 0 ends the run.
QString Texto_Quantidade_Lida_RND(const vx::Decimal &Valor, qint64 Divisor, const QString &Registro_das_Casas, const QString &Linha);

// ---- Commands

// The text sent: the declaration, one blank, a CR, then the document.
QString Texto_Comando_RND(const QDomDocument &Documento);
// Sends the command to the general module; a refusal in the reply throws Erro_EDI with the
// server's text, so that a refused record is never taken as stored.
void Enviar_Comando_RND(const QDomDocument &Documento);

// ---- Observations (TE1)

// The highest observation number the select gives; an empty reply is 0.
qint64 Ultima_Observacao_RND(const QString &Sentenca_SQL);
// The texts of a TE1 line (positions 4-43, 44-83, 84-123), those not blank after trimming
// numbered from Ultima + 1, in order.
QList<QPair<qint64, QString>> Observacoes_TE1(const QString &Linha, qint64 Ultima);

// ---- The file's first line, as the interpretation window checks it

// Positions 26-39, trimmed.
QString Retornar_Transmissor_do_Arquivo(const QString &Primeira_Linha);
// Positions 4-6, trimmed.
QString Retornar_Processo_do_Arquivo(const QString &Primeira_Linha);
