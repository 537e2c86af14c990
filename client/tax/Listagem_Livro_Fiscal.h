#pragma once
// What the printed tax books share: the checks of the filter fields, the conversion rule of the
// inactive documents, the period filter of the book selects, the book page header with the
// pages numbered from the starting page, the wait window and the no-row message.
//
//   TrptLF_Registro_Saida form(owner);            // a Listagem_Livro_Fiscal
//   if (Imprimir_Livro_Fiscal(form, sql, titulo, inicial, final_, pagina, owner)) ...

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

class QWidget;
namespace vx {
class Decimal;
}

// "Todos os campos devem ser preenchidos!" or "Ano da Contabilidade não disponível" is shown and
// false returned when a field is missing or a year of the period is not available.
bool Verificar_Filtro_Livro_Fiscal(bool Tipo_Escolhido, const QDate &Inicial, const QDate &Final, const QString &Pagina_Inicial);
// Inactive documents are reported under the 901 code from the 2007 books on; the start year decides.
bool Converter_NFs_Inativas(const QDate &Inicial);
// The company and period conditions of a book select (alias A); Tipo "E" or "S", empty for both.
QString Filtro_Livro_Fiscal(const QDate &Inicial, const QDate &Final, const QString &Tipo_de_Documento);
// "FOLHA        :" and the page number, five digits at least.
QString Texto_Folha_Livro_Fiscal(int Numero);
// A stored CNPJ in its 99.999.999/9999-99 form, whatever its length.
QString Mascarar_CNPJ(const QString &CNPJ);

// An amount of the books as printed: "#,###,###,##0.00".
QString Formatar_Valor_Livro(const vx::Decimal &Valor);

class Listagem_Livro_Fiscal {
public:
    explicit Listagem_Livro_Fiscal(QWidget *owner);
    virtual ~Listagem_Livro_Fiscal() = default;
    Listagem_Livro_Fiscal(const Listagem_Livro_Fiscal &) = delete;
    Listagem_Livro_Fiscal &operator=(const Listagem_Livro_Fiscal &) = delete;

    QString sSQL_Relatorio;
    int Numero_da_Folha = 1;
    bool Converter_NFs_Inativas_para_901 = false;
    // Behaviour 100, asked once by the window for the whole run.
    bool Modo_Estendido = false;

    vx::ClientDataSet cdsLF_Registro_Entrada_Saida{QStringLiteral("cdsLF_Registro_Entrada_Saida")};
    vx::report::Report qrptLivro;

    // Opens sSQL_Relatorio under the wait window; false when it brought no row.
    bool Abrir();
    // The header texts from the first row; the starting page must be a whole number.
    void Preencher_Cabecalho(const QString &Titulo, const QDate &Inicial, const QDate &Final, const QString &Pagina_Inicial);
    vx::report::PageModel Preparar();
    void Visualizar();

    // Extended mode, an inactive row (status 2) and the period before the conversion: the row
    // counts in no total.
    bool Fora_dos_Totais(int Status) const;

protected:
    // The header labels on the left Largura millimetres of the band, from its top.
    void Montar_Cabecalho(vx::report::Band &Banda, double Largura);
    // The page footer prints on every page but the last, under the summary.
    static void Montar_Rodape(vx::report::Band &Rodape);

    QWidget *owner_;
    vx::report::DataSetRows rows_;
    QString titulo_, firma_, inscricao_, cnpj_, periodo_;
};

// The frame's print: opens the select of the form; no row shows the no-row message and returns
// false; otherwise fills the header and the starting page and shows the preview.
bool Imprimir_Livro_Fiscal(Listagem_Livro_Fiscal &Livro, const QString &Sentenca, const QString &Titulo, const QDate &Inicial,
                           const QDate &Final, const QString &Pagina_Inicial);
