-- The two EDI customers of the main menu, each a programming customer of the head office whose
-- CNPJ root the installation's EDI settings name (scripts/demo writes them): Zavov (root
-- 73418529) and Doruziva (root 45289631). Their sample schedule files are in scripts/edi/.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (9801, 1, 'Zavov', 'Zavov Autopeças Ltda', '73418529000101', 'J', '635000333334', 'Avenida das Montadoras', 2100,
        'Distrito Industrial', '09790000', 55, 35, 3548708, 1, 'S', 'N', 'N', 'N', 'N', 'N', 'nfe@zavov.example', '11', '30351200'),
       (9802, 1, 'Doruziva', 'Doruziva Sistemas Automotivos S.A.', '45289631000100', 'J', '635000444445', 'Rua dos Sistemas', 880,
        'Jardim Industrial', '09780000', 55, 35, 3548708, 1, 'S', 'N', 'N', 'N', 'N', 'N', 'nfe@doruziva.example', '11', '30352300');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (9801, 1), (9802, 1);

INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 9801, 1, '2024-01-15 10:00:00', 1, 'S'), (1, 9802, 1, '2024-01-15 10:00:00', 1, 'S');

-- What the EDI lists show for Zavov and Doruziva over March and April 2016: the ship notices and
-- schedules the sample files hold (received from the customer), one of each sent to Zavov, a
-- notice from a Zavov branch no third party is registered for, and a daily schedule of each
-- direction with its deliveries and observations. The invoices' CFOP is kept in the layout's five
-- digits ("05101"), the operation the head office's entry nature "101" names.
INSERT INTO EDI_Aviso_Embarque (ID_Aviso_Embarque, CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, CNPJ_CPF_Local_Faturamento,
                                CNPJ_CPF_Local_Cobranca, CNPJ_CPF_Local_Entrega, NF_Numero, NF_Serie, NF_Data_Emissao,
                                Data_Embarque_Mercadoria, CFOP, ICMS_Base, ICMS_Desconto, ICMS_Valor_Total, IPI_Valor_Total,
                                IRRF_Aliquota, IRRF_Base, IRRF_Valor_Total, ISS_Aliquota, ISS_Base, ISS_Valor_Total, INSS_Base,
                                INSS_Valor_Total, Valor_Frete, Valor_Seguro, Valor_Despesas_Acessorias, Valor_Desconto, Valor_Total_NF)
VALUES (9801, '73418529000101', '12345678000195', '12345678000195', '12345678000195', '12345678000276', 4501, '1',
        '2016-03-12 00:00:00', '2016-03-12 14:45:00', '05101', 8543.20, 0, 1025.18, 427.16, 0, 0, 0, 0, 0, 0, 0, 0, 350.00, 25.00,
        0, 0, 8543.20),
       (9802, '73418529000101', '12345678000195', '12345678000195', '12345678000195', '12345678000276', 4502, '1',
        '2016-03-12 00:00:00', '2016-03-12 14:45:00', '05101', 8543.20, 0, 1025.18, 427.16, 0, 0, 0, 0, 0, 0, 0, 0, 350.00, 25.00,
        0, 0, 8543.20),
       (9803, '73418529000282', '12345678000195', '73418529000282', '73418529000282', '12345678000195', 4630, '2',
        '2016-04-08 00:00:00', '2016-04-08 09:30:00', '05101', 2140.00, 0, 256.80, 107.00, 1.50, 2140.00, 32.10, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 2247.00),
       (9804, '12345678000195', '73418529000101', '12345678000195', '12345678000195', '73418529000101', 12050, '1',
        '2016-03-20 00:00:00', '2016-03-21 07:00:00', '05101', 15320.00, 0, 1838.40, 766.00, 0, 0, 0, 0, 0, 0, 0, 0, 420.00, 0,
        0, 0, 16086.00),
       (9805, '12345678000195', '73418529000101', '12345678000195', '12345678000195', '73418529000101', 12190, '1',
        '2016-04-15 00:00:00', '2016-04-15 16:20:00', '05101', 9800.00, 0, 1176.00, 490.00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 150.00, 10140.00),
       (9806, '45289631000100', '12345678000195', '45289631000100', '45289631000100', '12345678000195', 880, '1',
        '2016-03-22 00:00:00', '2016-03-22 11:00:00', '05101', 4200.00, 0, 504.00, 210.00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 4410.00);

INSERT INTO EDI_Aviso_Embarque_Item (ID_Aviso_Embarque, ID_Aviso_Embarque_Item, Pedido_de_Compra, Pedido_da_Revenda, Tipo_de_Fornecimento,
                                     CFOP_Item, Codigo_do_Item, Numero_da_Corrida, Numero_do_Chassi, Numero_Autorizacao_Faturamento,
                                     Codigo_Situacao_Tributaria, Situacao_Tributaria_Federal, Classificacao_Fiscal, Unidade_de_Medida,
                                     NF_Remessa_Serie, NF_Remessa_Numero, NF_Remessa_Data_Emissao, NF_Remessa_Item, ICMS_Aliquota,
                                     ICMS_Desconto, ICMS_Base, ICMS_Base_Subst_Tributaria, ICMS_Valor, ICMS_Valor_Subst_Tributaria,
                                     IPI_Aliquota, IPI_Valor, Desconto_Percentual, Desconto_Valor, Valor_Mercadoria, Quantidade,
                                     Peso_Liquido, Peso_Bruto, Quantidade_Acumulada, Valor_Unitario)
VALUES (9801, 1, 'PC4500012', 'REV-0001', 'P', '05101', 'ZV-4412-100', 'CORRIDA-A1', NULL, 'AUT0004512', '00', '0', '72085100',
        'KG', '1', 181, '2016-03-01 00:00:00', 1, 18.00, 0, 4271.60, 0, 768.89, 0, 5.00, 213.58, 0, 0, 4271.60, 1.500, 0.015, 0.016,
        1.500, 2847.73),
       (9802, 1, 'PC4500012', 'REV-0001', 'P', '05101', 'ZV-4412-100', 'CORRIDA-B1', '9BWZZZ377VT004251', 'AUT0004512', '00', '0',
        '72085100', 'KG', '1', 181, '2016-03-01 00:00:00', 1, 18.00, 0, 4271.60, 0, 768.89, 0, 5.00, 213.58, 0, 0, 4271.60, 2.000,
        0.020, 0.021, 3.500, 2135.80),
       (9802, 2, 'PC4500012', 'REV-0001', 'P', '05101', 'ZV-4413-200', 'CORRIDA-B2', NULL, 'AUT0004512', '00', '0', '72085100',
        'KG', '1', 181, '2016-03-01 00:00:00', 1, 18.00, 0, 4271.60, 0, 768.89, 0, 5.00, 213.58, 0, 0, 4271.60, 3.000, 0.030, 0.032,
        3.000, 1423.86),
       (9803, 1, 'PC4500020', NULL, 'P', '05101', 'ZV-4420-200', 'CORRIDA-C1', NULL, 'AUT0004630', '00', '0', '72085100', 'KG', NULL,
        NULL, NULL, NULL, 12.00, 0, 2140.00, 0, 256.80, 0, 5.00, 107.00, 0, 0, 2140.00, 400.000, 400.000, 412.000, 800.000, 5.35),
       (9804, 1, 'OC-7001', NULL, 'P', '05101', 'VX-CH-200', NULL, NULL, NULL, '00', '0', '72085100', 'KG', NULL, NULL, NULL, NULL,
        12.00, 0, 15320.00, 0, 1838.40, 0, 5.00, 766.00, 0, 0, 15320.00, 4000.000, 4000.000, 4080.000, 4000.000, 3.83),
       (9805, 1, 'OC-7002', NULL, 'P', '05101', 'VX-CH-200', NULL, NULL, NULL, '00', '0', '72085100', 'KG', NULL, NULL, NULL, NULL,
        12.00, 0, 9800.00, 0, 1176.00, 0, 5.00, 490.00, 1.50, 150.00, 9800.00, 2500.000, 2500.000, 2550.000, 6500.000, 3.92),
       (9806, 1, 'OC-9911', NULL, 'P', '05101', 'DZ-100', NULL, NULL, 'AUT0000880', '00', '0', '72085100', 'KG', NULL, NULL, NULL,
        NULL, 12.00, 0, 4200.00, 0, 504.00, 0, 5.00, 210.00, 0, 0, 4200.00, 1000.000, 1000.000, 1030.000, 1000.000, 4.20);

INSERT INTO EDI_Aviso_Embarque_Vencimento (ID_Aviso_Embarque, Data_Vencimento, Percentual_Desconto)
VALUES (9801, '2016-04-12 00:00:00', 150), (9801, '2016-05-12 00:00:00', 0), (9802, '2016-04-12 00:00:00', 0),
       (9803, '2016-05-08 00:00:00', 0), (9804, '2016-04-19 00:00:00', 0), (9805, '2016-05-15 00:00:00', 0),
       (9806, '2016-04-21 00:00:00', 0);

INSERT INTO EDI_Aviso_Embarque_Observacao (ID_Aviso_Embarque, ID_Observacao_Item, Observacao)
VALUES (9801, 1, 'ENTREGA NA PORTARIA 2'), (9801, 2, 'ATENÇÃO: BOBINAS EMBALADAS'), (9803, 1, 'FILIAL SEM CADASTRO'),
       (9804, 1, 'MATERIAL CONFORME PROGRAMA 000000031');

INSERT INTO EDI_Programacao (ID_Programacao, CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, Programa_Identificacao, Programa_Data_Emissao,
                             Programa_Identificacao_Anterior, Programa_Data_Emissao_Anterior, Pedido_de_Compra, Cod_Material_do_Cliente,
                             Cod_Material_do_Fornecedor, Unidade_de_Medida, Tipo_de_Fornecimento, Ultima_NF_Data_Entrega, Ultima_NF_Numero,
                             Ultima_NF_Serie, Ultima_NF_Data_Emissao, Ultima_NF_Quantidade, Qtde_Entregue_Acumulada,
                             Qtde_Necessaria_Acumulada, Qtde_Lote_Minimo, Data_Liberacao_Producao, Data_Liberacao_Materia_Prima,
                             Tipo_de_Programacao, Pedido_da_Revenda, Qualificacao_da_Programacao, Tipo_de_Pedido_da_Revenda,
                             ID_Tipo_Transporte)
VALUES (9801, '73418529000101', '12345678000195', '000004512', '2016-03-10 00:00:00', '000004511', '2016-03-01 00:00:00', 'PC4500012',
        'ZV-4412-100', 'CHAPA 2,00 X 1000', 'KG', 'P', '2016-03-08 00:00:00', 4501, '1', '2016-03-07 00:00:00', 25.000, 1250.000,
        6000.000, 500.000, '160316', '02', '1', 'REV-2016-01', 'A', 'NR', NULL),
       (9802, '73418529000101', '12345678000195', '000004512', '2016-03-10 00:00:00', '000004511', '2016-03-01 00:00:00', 'PC4500013',
        'ZV-4420-200', 'TIRA 1,50 X 120', 'KG', 'P', '2016-03-08 00:00:00', 4502, '1', '2016-03-07 00:00:00', 25.000, 800.000,
        6000.000, 500.000, '160316', '02', '1', 'REV-2016-01', 'A', 'NR', NULL),
       (9803, '45289631000100', '12345678000195', '000000877', '2016-03-10 00:00:00', '000004511', '2016-03-01 00:00:00', 'OC-9911',
        'DZ-100', 'CHAPA 3,00 X 1200', 'KG', 'P', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1', NULL, NULL, NULL, NULL),
       (9804, '73418529000101', '12345678000195', '000004530', '2016-04-11 00:00:00', '000004512', '2016-03-10 00:00:00', 'PC4500012',
        'ZV-4412-100', 'CHAPA 2,00 X 1000', 'KG', 'P', '2016-04-05 00:00:00', 4630, '2', '2016-04-04 00:00:00', 2.500, 8250.000,
        12000.000, 500.000, '160418', '04', '1', 'REV-2016-02', 'A', 'NR', NULL),
       (9805, '12345678000195', '73418529000101', '000000031', '2016-03-18 00:00:00', '000000030', '2016-03-04 00:00:00', 'OC-7001',
        'VX-CH-200', 'ZV-4412-100', 'KG', 'P', NULL, NULL, NULL, NULL, NULL, 0, 4000.000, 1000.000, NULL, NULL, '1', NULL, NULL, NULL,
        NULL);

INSERT INTO EDI_Programacao_Item (ID_Programacao, Data_de_Entrega, Qtde_de_Entrega, Identificacao_de_Programacao, Identificacao_Programa_Atual)
VALUES (9801, '2016-03-15 00:00:00', 1.500, 'F', '000004512'), (9801, '2016-03-22 00:00:00', 2.000, 'F', '000004512'),
       (9801, '2016-03-29 00:00:00', 2.500, 'P', '000004512'), (9801, '2016-04-05 00:00:00', 2.500, 'P', '000004512'),
       (9802, '2016-03-16 00:00:00', 400.000, 'F', '000004512'), (9802, '2016-03-23 00:00:00', 400.000, 'P', '000004512'),
       (9803, '2016-03-18 00:00:00', 1000.000, NULL, NULL),
       (9804, '2016-04-18 00:00:00', 3000.000, 'F', '000004530'), (9804, '2016-04-25 00:00:00', 3500.000, 'P', '000004530'),
       (9805, '2016-03-28 00:00:00', 4000.000, 'F', '000000031');

INSERT INTO EDI_Programacao_Observacao (ID_Programacao, ID_Observacao, Observacao)
VALUES (9801, 1, 'ENTREGAR NA DOCA 3 ATE AS 14H'), (9801, 2, 'EMBALAGEM EM PALETE RETORNAVEL'),
       (9802, 1, 'PEDIDO SUJEITO A CONFIRMACAO SEMANAL'), (9804, 1, 'ANTECIPAR A ENTREGA DE 18/04 SE POSSIVEL');

INSERT INTO EDI_Programacao_Diaria (ID_Programacao_Diaria, CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, Programa_Atual_Identificacao,
                                    Programa_Atual_Data_Emissao, Programa_Anterior_Identificacao, Programa_Anterior_Data_Emissao,
                                    Cod_Material_do_Cliente, Cod_Material_do_Fornecedor, Ultima_NF_Numero, Ultima_NF_Serie,
                                    Ultima_NF_Data_Emissao, Ultima_NF_Data_Entrega, Tipo_de_Programacao, Tipo_de_Fornecimento,
                                    Proposito_da_Transacao, Qtde_Entregue_Acumulada, Qtde_Necessaria_Acumulada, Unidade_de_Medida)
VALUES (9801, '73418529000101', '12345678000195', '000000145', '2016-03-14 00:00:00', '000000144', '2016-03-11 00:00:00', 'ZV-4412-100',
        'CHAPA 2,00 X 1000', 4502, '1', '2016-03-12 00:00:00', '2016-03-14 00:00:00', '1', 'P', '00', 3.500, 9.500, 'KG'),
       (9802, '12345678000195', '73418529000101', '000000012', '2016-04-06 00:00:00', '000000011', '2016-04-01 00:00:00', 'VX-CH-200',
        'ZV-4412-100', 12050, '1', '2016-03-20 00:00:00', '2016-03-21 00:00:00', '1', 'P', '00', 4000.000, 6500.000, 'KG');

INSERT INTO EDI_Programacao_Diaria_Item (ID_Programacao_Diaria, ID_Programacao_Diaria_Item, Data_de_Entrega, Qtde_de_Entrega, Numero_do_Chassi,
                                         Numero_Pedido_do_Cliente, Numero_Pedido_do_Fornecedor, Descricao_do_Item)
VALUES (9801, 1, '2016-03-15 00:00:00', 1.500, '9BWZZZ377VT004251', 'PC4500012', '4512', 'CHAPA 2,00 X 1000'),
       (9801, 2, '2016-03-16 00:00:00', 2.000, '9BWZZZ377VT004252', 'PC4500012', '4512', 'CHAPA 2,00 X 1000'),
       (9802, 1, '2016-04-08 00:00:00', 2500.000, NULL, 'OC-7002', '12190', 'CHAPA 2,00 X 1000');

INSERT INTO EDI_Programacao_Diaria_Observacao (ID_Programacao_Diaria, ID_Observacao, Observacao)
VALUES (9801, 1, 'ENTREGA ATE AS 10H NA DOCA 3'), (9801, 2, 'SEQUENCIA CONFORME CHASSI'), (9802, 1, 'CONFIRMAR O EMBARQUE');
