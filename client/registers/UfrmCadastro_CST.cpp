/*
 * Keeps the picker button and the Entrada/Saída combo in step with the editing state and the
 * current record. Each button handler runs the inherited action first and then reads the resulting
 * state through Habilitar_Arvore. The combo writes to the dataset when the user chooses, and
 * Mostrar_Descricoes sets it back from the record.
 */
#include "client/registers/UfrmCadastro_CST.h"

#include "platform/dataset/ClientDataSet.h"

#include <QComboBox>
#include <QPushButton>

void TfrmCadastro_CST::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // A new record holds the choice it shows.
    if (cbEntrada_ou_Saida && Tabela_Padrao().isEditing())
        Tabela_Padrao().fieldByName(QStringLiteral("Entrada_ou_Saida"))
            ->setAsString(cbEntrada_ou_Saida->currentIndex() == 1 ? QStringLiteral("S") : QStringLiteral("E"));
    Habilitar_Arvore();
}

void TfrmCadastro_CST::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    Habilitar_Arvore();
}

void TfrmCadastro_CST::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    Habilitar_Arvore();
}

void TfrmCadastro_CST::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Arvore();
    // The combo may still show the abandoned choice, so it is set again from the record.
    Mostrar_Descricoes();
}

void TfrmCadastro_CST::btnExcluirClick()
{
    TfrmPadraoCadastro::btnExcluirClick();
    Habilitar_Arvore();
}

void TfrmCadastro_CST::Habilitar_Arvore()
{
    if (Botao_Arvore)
        Botao_Arvore->setEnabled(Editando());
}

QComboBox *TfrmCadastro_CST::Escolha_Entrada_Saida(vx::FieldForm &form)
{
    form.field({"Entrada_ou_Saida", "Entrada ou Saída", vx::FieldType::String, 1});
    cbEntrada_ou_Saida = form.layout().field<QComboBox>(QStringLiteral("Entrada ou Saída"), QStringLiteral("cbEntrada_ou_Saida"));
    cbEntrada_ou_Saida->addItems({QStringLiteral("Entrada"), QStringLiteral("Saída")});
    // The activated signal comes from the user and not from setCurrentIndex, so showing a record
    // never writes to it. Outside editing the choice is undone by showing the record's value
    // again.
    QObject::connect(cbEntrada_ou_Saida, &QComboBox::activated, this, [this](int index) {
        if (!Editando())
            return Mostrar_Descricoes();
        Ds_padrao.edit();
        Tabela_Padrao().fieldByName(QStringLiteral("Entrada_ou_Saida"))
            ->setAsString(index == 1 ? QStringLiteral("S") : QStringLiteral("E"));
    });
    return cbEntrada_ou_Saida;
}

void TfrmCadastro_CST::Mostrar_Descricoes()
{
    if (!cbEntrada_ou_Saida)
        return;
    // A closed table, an absent field or a value other than "S" shows Entrada.
    const vx::Field *f = Tabela_Padrao().active() ? Tabela_Padrao().findField(QStringLiteral("Entrada_ou_Saida")) : nullptr;
    cbEntrada_ou_Saida->setCurrentIndex(f && f->asString().trimmed() == QLatin1String("S") ? 1 : 0);
}

void TfrmCadastro_CST::Mostrar_ao_Navegar(vx::ClientDataSet &Tabela)
{
    // This replaces any afterScroll handler already set on Tabela. The call is virtual, so a
    // descendant's descriptions are shown too.
    Tabela.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Descricoes(); };
    Habilitar_Arvore();
}
