#pragma once
// Brazilian document numbers: CNPJ/CPF check digits and validation, the e-mail list
// validator, character-set tests of typed codes, punctuation removal and display masks.
// Every routine is stateless; only Retornar_CNPJ_CPF_Formatado_Terceiro reads the server.

#include <QChar>
#include <QString>
#include <QtGlobal>

// ---- Check digits (a digit is one character '0'..'9') ----

// The character's code minus the code of '0', as an unsigned byte (no digit check).
quint8 Converter_Digito_em_Numero(QChar Caractere);
// '0' + Numero (0..9).
QChar Converter_Numero_em_Digito(int Numero);

// Modulo 11 with weights 2..9 from the right, starting again at 2 after 9.
QChar Calcular_Digito_CNPJ(const QString& Digitos);
// Modulo 11 with weights 2, 3, 4, ... from the right, never starting again.
QChar Calcular_Digito_CPF(const QString& Digitos);

// The two check digits of the 12 base digits of a CNPJ / the 9 base digits of a CPF.
QString Calcular_Digitos_Verificadores_CNPJ(const QString& Digitos);
QString Calcular_Digitos_Verificadores_CPF(const QString& Digitos);

// Check digits only; length and characters are Validar_CPF_CNPJ's business.
bool Validar_CNPJ(const QString& CNPJ);
bool Validar_CPF(const QString& CPF);

// The public validator: the digits of Texto (punctuation dropped) must form an 11-digit CPF
// or a 14-digit CNPJ with matching check digits. Repeated digits are not refused.
bool Validar_CPF_CNPJ(const QString& Texto);

// ---- E-mail lists ----

// Every ';' ends one address; text after the last ';' is not examined (the registers
// append a ';' before validating). A blank list is invalid.
bool Validar_Lista_EMail(const QString& Lista);
// Character class of the address automaton: 1 letter, '-' or '_'; 2 '.'; 3 '@'; 5 digit;
// 4 anything else (blank, accented letters, other signs).
int Retornar_Tipo_Caractere_EMail(const QString& Caractere);

// ---- Character sets and punctuation ----

// True when every character is 0-9 (an empty text is true).
bool Verificar_Texto_Numerico(const QString& Texto);
// True when every character is 0-9 or an upper-case letter A-Z except W (empty is true).
bool Verificar_Texto_Alfanumerico(const QString& Texto);
// Texto without . / \ ; , ' - and blanks.
QString Remover_Pontuacao(const QString& Texto);

// ---- Display forms ----

// 14 characters: xx.xxx.xxx/xxxx-xx; 11: xxx.xxx.xxx-xx; any other length: empty.
QString Formatar_CNPJ_CPF(const QString& Texto);
// The stored number in display form after its person type ("J" company, else person);
// short numbers give short groups. Used by the third-party lookup below and by reports
// that already hold both columns.
QString Formatar_CNPJ_CPF_Tipo_Pessoa(const QString& CNPJ_CPF, const QString& Tipo_de_Pessoa);
// Reads the third party's number and person type from the accounting module's generic
// select; empty when the third party does not exist.
QString Retornar_CNPJ_CPF_Formatado_Terceiro(qint64 ID_Terceiro);

// Inserts the literal characters of Mascara (every character but '9') before the digits
// of Texto, e.g. the DANFE access key mask; text beyond the mask stays unchanged.
QString Aplicar_Mascara(const QString& Texto, const QString& Mascara);
