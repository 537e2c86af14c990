/*
 * Defines the record layout and the page of the addressing label, then shows the filled table in
 * the preview. The constructor creates the columns, so it comes before any record is added; six of
 * the nine columns are placed as printed lines.
 */
#include "client/labels/UfrmQR_Impressao_Etiqueta_Enderecamento.h"

#include "platform/report/Output.h"

using namespace vx::report;

TfrmQR_Impressao_Etiqueta_Enderecamento::TfrmQR_Impressao_Etiqueta_Enderecamento()
    : Formulario_Etiqueta(QStringLiteral("rxMDEtiqueta_Cliente"), Caption())
{
    vx::ClientDataSet &t = Tabela();
    t.addField(QStringLiteral("Razao_Social"), vx::FieldType::String, 50);
    t.addField(QStringLiteral("Endereco"), vx::FieldType::String, 50);
    t.addField(QStringLiteral("Numero"), vx::FieldType::Integer);
    for (const char *campo : {"Complemento", "Bairro", "Cep", "UF"})
        t.addField(QString::fromLatin1(campo), vx::FieldType::String, 20);
    t.addField(QStringLiteral("Nome_Municipio"), vx::FieldType::String, 30);
    t.addField(QStringLiteral("Departamento"), vx::FieldType::String, 40);

    Report &r = Relatorio();
    r.setPageSetup(PageSetup::custom(105, 79).setMargins(10, 10, 10, 10));
    Band &d = r.detail();
    // The 79 mm page less two 10 mm margins leaves 59 mm, so one record takes the whole printable
    // height.
    d.setHeight(59);
    double topo = 0;
    for (const char *campo : {"Razao_Social", "Endereco", "Bairro", "Nome_Municipio", "Cep", "Departamento"}) {
        const QString nome = QString::fromLatin1(campo);
        d.addField(QStringLiteral("qrdb") + nome, {0, topo, 85, 5}, nome).setFontSize(10).setBold(true);
        // Lines are 5 mm high with a 1 mm gap: the tops run from 0 to 30, and the last line ends
        // at 35 of the 59 mm.
        topo += 6;
    }
}

void TfrmQR_Impressao_Etiqueta_Enderecamento::Visualizar(QWidget *parent)
{
    // The table goes back to its first record before the preview; one that is not open is left
    // alone.
    if (Tabela().active())
        Tabela().first();
    preview(Relatorio(), parent);
}
