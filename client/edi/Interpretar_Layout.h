#pragma once
// What the prints of the stored EDI exchanges share: the names of the third parties their CNPJs
// name, the CFOP with the current company's entry nature, the user who prints, and the captions
// laid out over their values.

#include "platform/report/Report.h"

namespace vx {
class ClientDataSet;
}

#include <QString>

// The display formats of the EDI lists and prints.
inline constexpr const char *kValor_EDI = "#,###,###,##0.00";
inline constexpr const char *kTaxa_EDI = "00.00";
inline constexpr const char *kQuantidade_EDI = "#,###,##0.000";
inline constexpr const char *kData_EDI = "dd/mm/yyyy";
inline constexpr const char *kEntrega_EDI = "###,##0.000"; // the schedule print's quantities

// The trimmed corporate name (or trade name) of the third party with that CNPJ; empty when no
// third party has it.
QString Razao_Social_do_CNPJ_EDI(const QString &CNPJ_CPF);
QString Nome_Fantasia_do_CNPJ_EDI(const QString &CNPJ_CPF);
// "05101" -> "5.101-" and the trimmed description of the current company's entry nature ("E")
// whose CFOP identifier is "101" (nothing after the "-" when there is none).
QString CFOP_com_Natureza_EDI(const QString &CFOP);
// The trimmed description of the user who prints.
QString Usuario_da_Impressao_EDI();

// Opens Tabela (module Geral) with Sentenca, its %1 the key and its %2 the further condition.
void Abrir_Linha_EDI(vx::ClientDataSet &Tabela, const QString &Provider, const QString &Sentenca, qint64 Chave,
                     const QString &Condicao = {});
// An A4 portrait print of small print over one source, and its centred bold title in the band.
void Iniciar_Impressao_EDI(vx::report::Report &Relatorio, const QString &Titulo, vx::report::RowSource *Fonte);
void Titulo_Impressao_EDI(vx::report::Band &Banda, const QString &Titulo);

// One caption over its value: qrl<nome> holds the caption, qrdb<nome> the field below it.
struct Coluna_Impressa_EDI {
    const char *nome;
    const char *titulo;
    const char *campo;
    const char *formato;
};
// The columns side by side from x, each largura wide: captions at y, values under them.
void Colunas_Impressas_EDI(vx::report::Band &Banda, double y, double x, double largura,
                           std::initializer_list<Coluna_Impressa_EDI> Colunas);
// The page footer: the printing moment after Impressao, the user after Usuario, the page.
void Rodape_Impressao_EDI(vx::report::Report &Relatorio, const QString &Impressao, const QString &Usuario);
// One line per observation (ID_Observacao, Observacao) under the headings "Item" and "Observação".
void Observacoes_Impressas_EDI(vx::report::Report &Relatorio, vx::report::RowSource *Observacoes);
