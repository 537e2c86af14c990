#include "client/labels/Formulario_Etiqueta.h"

#include "platform/report/Output.h"

Formulario_Etiqueta::Formulario_Etiqueta(const QString &Nome_Tabela, const QString &Nome_Relatorio)
    : tabela_(std::make_unique<vx::ClientDataSet>(Nome_Tabela)), linhas_(*tabela_)
{
    relatorio_.setTitle(Nome_Relatorio);
    relatorio_.setSource(&linhas_);
    relatorio_.setPrintIfEmpty(false);
}

Formulario_Etiqueta::~Formulario_Etiqueta() = default;

vx::report::PageModel Formulario_Etiqueta::Montar_Paginas()
{
    // The page header of the first page is laid out before the first detail: it must already
    // see the first record.
    if (tabela_->active())
        tabela_->first();
    return relatorio_.layout();
}

void Formulario_Etiqueta::Imprimir(int Indice_Impressora)
{
    if (Indice_Impressora < 0)
        return;
    if (tabela_->active())
        tabela_->first();
    vx::report::printToIndex(relatorio_, Indice_Impressora);
}

QRectF Polegadas(double Esquerda, double Topo, double Largura, double Altura)
{
    constexpr double mm = 25.4;
    return {Esquerda * mm, Topo * mm, Largura * mm, Altura * mm};
}
