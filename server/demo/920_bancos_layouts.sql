-- Bank files: the record kinds, layout species and content codes the file engine knows, the
-- bank instructions with their codes at Itaú (341), the batch and return statuses, and Itaú's
-- remittance and return layout headers of collection (species 1) and payments (5 and 6). The
-- demo user may change a layout's identity and items (103).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (103, 'Identidade dos Layouts Bancários', 'Alterar banco, espécie e direção dos layouts bancários, excluí-los e manter seus itens');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 103, 'S');

INSERT INTO FI_Tipo_Layout (ID_Tipo_Layout, Descr_Tipo_Layout)
VALUES (1, 'Header de Arquivo'), (2, 'Detalhe'), (3, 'Trailer de Arquivo'), (4, 'Registro de Mensagens'), (5, 'Header de Lote'),
       (6, 'Trailer de Lote'), (7, 'Segmento Z do Retorno'), (8, 'Segmento Sacador/Avalista'), (9, 'Segmento Chave da NF-e');

INSERT INTO FI_Especie_Banco_Layout (ID_Especie_Banco_Layout, Descr_Especie_Banco_Layout)
VALUES (1, 'Cobrança'), (2, 'Cobrança Descontada'), (3, 'Crédito em Conta'), (4, 'Instruções Avulsas'),
       (5, 'Pagamento de Títulos'), (6, 'Pagamento de Concessionárias');

INSERT INTO FI_Layout_Conteudo (ID_Layout_Conteudo, Descr_Layout_Conteudo)
VALUES (0, 'Texto Fixo'), (1, 'Razão Social da Empresa'), (2, 'Data Atual'), (3, 'Número do Registro e Fim de Linha'),
       (4, 'Número e Parcela do Título'), (5, 'Data de Vencimento'), (6, 'Valor do Título'), (7, 'Data de Emissão'),
       (8, 'Primeira Instrução de Cobrança'), (9, 'Segunda Instrução de Cobrança'), (10, 'Juros de Mora por Dia'),
       (11, 'Valor do Abatimento'), (12, 'Razão Social do Sacado'), (13, 'Endereço do Sacado'), (14, 'Bairro do Sacado'),
       (15, 'Município do Sacado'), (16, 'Estado do Sacado'), (17, 'CEP do Sacado'), (18, 'Tipo de Carteira'), (19, 'Tipo de Moeda'),
       (20, 'Tipo de Transação'), (21, 'Quantidade de Títulos'), (22, 'Valor Total dos Títulos'), (23, 'Brancos'),
       (24, 'Sacador/Avalista'), (25, 'Agência'), (26, 'Conta Corrente'), (27, 'Dígito da Conta Corrente'),
       (28, 'Tipo de Inscrição do Sacado'), (29, 'CNPJ/CPF do Sacado'), (30, 'Uso da Empresa'), (31, 'Espécie do Título'),
       (32, 'Aceite'), (33, 'Zeros'), (34, 'Zeros (Seis)'), (35, 'Complemento do Sacado'), (36, 'Tipo de Inscrição da Empresa'),
       (37, 'CNPJ da Empresa'), (38, 'Percentual de Juros ao Mês'), (39, 'Sufixo do CEP do Sacado'), (40, 'Número Sequencial da Remessa'),
       (41, 'Número Bancário'), (42, 'Código da Ocorrência'), (43, 'Data de Crédito'), (44, 'Data de Pagamento'), (45, 'Banco Cobrador'),
       (46, 'Agência Cobradora'), (47, 'Tarifa de Cobrança'), (48, 'Outras Despesas'), (49, 'Juros Cobrado'), (50, 'Valor Pago'),
       (51, 'Mora Paga'), (52, 'Outros Créditos'), (53, 'Valor do IOF'), (54, 'Tipo de Inscrição do Sacador'),
       (55, 'CNPJ/CPF do Sacador'), (56, 'Valor do Desconto'), (57, 'Dias para Protesto'), (58, 'Mensagem 1 do Borderô'),
       (59, 'Mensagem 2 do Borderô'), (60, 'Mensagem 3 do Borderô'), (61, 'Mensagem 4 do Borderô'), (62, 'Seu Número'),
       (63, 'Conta para Crédito'), (64, 'Banco da Conta para Crédito'), (65, 'Nome do Banco da Conta para Crédito'),
       (66, 'Número do Banco'), (67, 'Número do Documento'), (68, 'Sem Uso'), (69, 'Sem Uso'), (70, 'Sem Uso'),
       (71, 'Número do Registro'), (72, 'Fim de Linha'), (73, 'Número do Registro no Lote'), (74, 'Código da Empresa no Banco'),
       (75, 'Dígito da Agência'), (76, 'Forma de Pagamento'), (77, 'Código de Barras'), (78, 'Autenticação Eletrônica'),
       (79, 'Quantidade de Registros do Lote'), (80, 'Número do Lote'), (81, 'Linha Digitável'), (82, 'Tipo de Inscrição do Sacador'),
       (83, 'CNPJ/CPF do Sacador'), (84, 'Nome do Sacador'), (85, 'Endereço do Sacador'), (86, 'Bairro do Sacador'),
       (87, 'CEP do Sacador'), (88, 'Cidade do Sacador'), (89, 'Estado do Sacador'), (90, 'Chave de Acesso da NF-e');

INSERT INTO FI_Tipo_Instrucao_Bancaria (ID_Tipo_Instrucao_Bancaria, Descr_Tipo_Instrucao_Bancaria) VALUES (1, 'Remessa'), (2, 'Retorno');

INSERT INTO FI_Instrucao_Bancaria (ID_Instrucao_Bancaria, ID_Tipo_Instrucao_Bancaria, Descr_Instrucao_Bancaria)
VALUES (1, 1, 'Entrada de Títulos'), (2, 2, 'Entrada Confirmada'), (3, 2, 'Baixa'), (4, 2, 'Liquidação'), (5, 2, 'Entrada Rejeitada'),
       (27, 1, 'Pedido de Baixa'), (28, 1, 'Concessão de Abatimento'), (29, 1, 'Cancelamento de Abatimento'),
       (30, 1, 'Alteração de Vencimento'), (31, 1, 'Alteração do Uso da Empresa'), (32, 1, 'Alteração do Seu Número'),
       (33, 1, 'Protestar'), (34, 1, 'Não Protestar');

INSERT INTO FI_Banco_Instrucao_Bancaria (ID_Instrucao_Bancaria, Numero_Registro_Banco, Codigo_Instrucao_no_Banco)
VALUES (1, 341, '010000'), (2, 341, '02'), (3, 341, '09'), (4, 341, '06'), (5, 341, '03'), (27, 341, '020000'),
       (28, 341, '040000'), (29, 341, '050000'), (30, 341, '060000'), (31, 341, '070000'), (32, 341, '080000'),
       (33, 341, '090000'), (34, 341, '100000');

INSERT INTO FI_Status_Bordero (ID_Status_Bordero, Descr_Status_Bordero) VALUES (1, 'Aguardando Remessa'), (2, 'Remetido');

INSERT INTO FI_Status_Retorno_Bordero (ID_Status_Retorno_Bordero, Descr_Status_Retorno_Bordero) VALUES (1, 'Lido'), (2, 'Processado');

INSERT INTO FI_Banco_Layout (ID_Banco_Layout, Numero_Registro_Banco, ID_Especie_Banco_Layout, Remessa_ou_Retorno,
                             Diretorio_Leitura_Gravacao, Numero_Sequencial_da_Remessa, Qtde_de_Dias_para_Protesto)
VALUES (1, 341, 1, 'REM', 'Bancos/341/Remessa', NULL, 5), (2, 341, 1, 'RET', 'Bancos/341/Retorno', NULL, NULL),
       (3, 341, 5, 'REM', 'Bancos/341/Remessa', 1, NULL), (4, 341, 5, 'RET', 'Bancos/341/Retorno', NULL, NULL),
       (5, 341, 6, 'REM', 'Bancos/341/Remessa', 1, NULL), (6, 341, 6, 'RET', 'Bancos/341/Retorno', NULL, NULL);
