#pragma once
// What the label report forms share: the memory table of one label per record, the report
// laid out on it and the printing to a printer chosen by its index.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QString>

#include <memory>

class Formulario_Etiqueta {
public:
    Formulario_Etiqueta(const QString &Nome_Tabela, const QString &Nome_Relatorio);
    virtual ~Formulario_Etiqueta();
    Formulario_Etiqueta(const Formulario_Etiqueta &) = delete;
    Formulario_Etiqueta &operator=(const Formulario_Etiqueta &) = delete;

    // The label's records: the caller opens it (createDataSet), appends and posts.
    vx::ClientDataSet &Tabela() { return *tabela_; }
    vx::report::Report &Relatorio() { return relatorio_; }

    // The pages of the labels of the table, from its first record.
    vx::report::PageModel Montar_Paginas();
    // To the printer at that index of the available printers, without a dialog; nothing for a
    // negative index. Throws vx::report::ReportError when the printer is not available.
    void Imprimir(int Indice_Impressora);

private:
    std::unique_ptr<vx::ClientDataSet> tabela_;
    vx::report::DataSetRows linhas_;
    vx::report::Report relatorio_;
};

// Millimetres of a rectangle given in inches.
QRectF Polegadas(double Esquerda, double Topo, double Largura, double Altura);
