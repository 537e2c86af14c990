/*
 * Maps a one-letter dataset field onto a two-entry combo box and back by index: 0 is "Sim" and
 * "S", 1 is "Não" and "N", -1 is no choice. Criar has to run first, since the other methods use
 * the box it creates without checking it.
 */
#include "client/registers/Area_de_Livre_Comercio.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/FieldForm.h"

#include <QComboBox>

namespace {
const QString kCampoLivreComercio = QStringLiteral("Area_de_Livre_Comercio");
}

void TCaixa_Livre_Comercio::Criar(vx::FieldForm &form)
{
    form.field({kCampoLivreComercio, QStringLiteral("Área de Livre Comércio"), vx::FieldType::String, 1});
    Caixa = form.layout().field(QStringLiteral("Área de Livre Comércio"), QStringLiteral("cboArea_de_Livre_Comercio"), new QComboBox);
    Caixa->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    Caixa->setCurrentIndex(-1);
}

void TCaixa_Livre_Comercio::Mostrar(const vx::ClientDataSet &Tabela)
{
    if (!Tabela.active() || Tabela.isEmpty()) {
        Limpar();
        return;
    }
    // A value other than "S", an empty one included, shows as "Não", so a later Gravar stores "N"
    // in its place.
    Caixa->setCurrentIndex(Tabela.fieldByName(kCampoLivreComercio)->asString() == QLatin1String("S") ? 0 : 1);
}

void TCaixa_Livre_Comercio::Limpar() { Caixa->setCurrentIndex(-1); }

void TCaixa_Livre_Comercio::Gravar(vx::ClientDataSet &Tabela) const
{
    if (Caixa->currentIndex() < 0 || !Tabela.active() || Tabela.isEmpty())
        return;
    if (!Tabela.isEditing())
        Tabela.edit();
    Tabela.fieldByName(kCampoLivreComercio)->setAsString(Caixa->currentIndex() == 0 ? QStringLiteral("S") : QStringLiteral("N"));
}
