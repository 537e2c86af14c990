/*
 * Suggests a name for a bank remittance file and lets the user confirm where to save it. One query
 * yields both the bank number, which goes into the name, and the folder where the dialog opens.
 * Nothing is written to disk here: the caller gets back a path with native separators. The last
 * confirmed path is kept in the object between calls and is the answer when the account has no
 * layout.
 */
#include "client/finance/Arquivo_de_Remessa.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

#include <QDir>
#include <QFileDialog>

QString Nome_do_Arquivo_de_Remessa(QChar Letra, int Banco, const QDate &Hoje)
{
    return QString(Letra) + Formatar_Valor_Zeros_Esquerda(double(Banco), 3, 0) + QString::number(Hoje.day())
           + Formatar_Valor_Zeros_Esquerda(double(Hoje.month()), 2, 0) + QStringLiteral(".TXT");
}

QString TSugestao_Arquivo_Remessa::Sugere_Nome_Arquivo_Remessa(QWidget *Dono, QChar Letra, int ID_Empresa, int ID_Conta, int ID_Especie_Banco_Layout)
{
    const Vetor_Dinamico_Padrao layout = Select_Generico_Linha_SFI(
        QStringLiteral("Select B.Numero_Registro_Banco, C.Diretorio_Leitura_Gravacao  From FI_Conta B, FI_Banco_Layout C"
                       "  Where C.Numero_Registro_Banco = B.Numero_Registro_Banco    and C.Remessa_ou_Retorno = 'REM'"
                       "    and C.ID_Especie_Banco_Layout = %1    and B.ID_Empresa = %2    and B.ID_Conta = %3")
            .arg(vx::sqlNumber(ID_Especie_Banco_Layout), vx::sqlNumber(ID_Empresa), vx::sqlNumber(ID_Conta)));
    if (layout.isEmpty()) {
        vx::information(QStringLiteral("Não Existe Layout Cadastrado para a Conta Informada!"));
        return ultimo_confirmado_;
    }
    // Column 0 is the bank number and column 1 the folder, in the order of the select list above,
    // so both indexes must follow a change there. Text that is not a whole number becomes bank 0.
    Nome_Sugerido_Arquivo_Remessa = Nome_do_Arquivo_de_Remessa(Letra, layout.value(0).trimmed().toInt(), vx::today());
    QFileDialog dialogo(Dono, QStringLiteral("Arquivo de Remessa"));
    dialogo.setObjectName(QStringLiteral("sdNome_Sugerido_Arquivo_Remessa"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // Added only to a name typed without a suffix; the suggested name already ends in .TXT and
    // keeps it.
    dialogo.setDefaultSuffix(QStringLiteral("REM"));
    dialogo.setDirectory(QDir::fromNativeSeparators(layout.value(1).trimmed()));
    dialogo.selectFile(Nome_Sugerido_Arquivo_Remessa);
    // A cancel leaves ultimo_confirmado_ untouched, so a later call that finds no layout still
    // answers the path confirmed earlier.
    if (vx::showModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    ultimo_confirmado_ = QDir::toNativeSeparators(dialogo.selectedFiles().constFirst());
    return ultimo_confirmado_;
}
