#pragma once
// The Inovar-Auto sales self-declaration file: an XML document in ISO-8859-1 whose element names
// carry the literal "tns:" prefix, one "tns:declarante" per company of the group with
// operations in the month, each with its operations. The namespace of "tns" is the setting
// INOVAR_AUTO / Namespace_Auto_Declaracao of the workstation settings file (docs/formats.md).

#include "platform/format/Decimal.h"

#include <QString>

#include <vector>

struct Operacao_Inovar_Auto {
    QString Razao_Social_Cliente, CNPJ_CPF_Cliente;
    vx::Decimal Valor_Total_Notas_Fiscais, Valor_Parcela_Dedutivel;
};

struct Declarante_Inovar_Auto {
    QString Razao_Social_Empresa, CNPJ_Empresa;
    std::vector<Operacao_Inovar_Auto> Operacoes;
};

// The namespace used when the settings file names none.
extern const char *const kNamespace_Inovar_Auto_Padrao;
// The setting's value, or the default.
QString Namespace_Inovar_Auto();

// An amount as the file writes it: "0" for zero or less, else a point and the decimals, no
// grouping, whatever the workstation's separators (1234,5 -> "1234.50").
QString Formatar_Valor_XML(const vx::Decimal &Valor, int Decimais);

// A head office: its CNPJ's establishment number (characters 9 to 12) is "0001".
bool Matriz_Inovar_Auto(const QString &CNPJ);

// The whole document, its lines ended by "\n"; characters outside Latin-1 written as character
// references, so that every character of the text is one byte of ISO-8859-1.
QString Montar_XML_Inovar_Auto(bool Retificadora, int Mes, int Ano, const std::vector<Declarante_Inovar_Auto> &Declarantes,
                               const QString &Namespace);

// Writes the document in ISO-8859-1 with CR LF line ends; the file is replaced only once all of it
// is written (vx::TextFileOutputError otherwise, an earlier file left as it was).
void Gravar_XML_Inovar_Auto(const QString &Arquivo, const QString &Documento);
